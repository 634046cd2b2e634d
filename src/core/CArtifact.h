#pragma once
// One owned artifact: its id in the artifact table and its level.
namespace gs {

struct CArtifact {
    int id = 0;
    int level = 1;

    friend bool operator==(const CArtifact&, const CArtifact&) = default;
};

}  // namespace gs
