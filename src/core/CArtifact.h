#pragma once
// One owned artifact: its id in the artifact table and its level.
namespace gs {

struct CArtifact {
    int id = 0;
    int level = 1;

    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("level", r.level);
    }

    friend bool operator==(const CArtifact&, const CArtifact&) = default;
};

}  // namespace gs
