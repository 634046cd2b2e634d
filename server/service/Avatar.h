#pragma once
// Every account's avatar: a symmetric block pattern in a colour, both drawn from the account id,
// as a PNG. Accounts never upload images, so nothing is stored for it.
#include <string>

namespace gs::cloud {

std::string AvatarPng(const std::string& userId);

}  // namespace gs::cloud
