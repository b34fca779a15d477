#pragma once
// Text order with ASCII letters folded, the same on every machine whatever its locale: below 0
// puts a first, 0 when the texts differ at most in the case of their letters.
#include <string>

int CompareNoCase(const std::string& a, const std::string& b);
