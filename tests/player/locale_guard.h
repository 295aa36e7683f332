// Sets the regional number separators for one test and restores the user's afterwards: C and
// en_US ('.', ','), de_DE (',', '.'), fr_FR (',', U'\u202F').
#pragma once

#include "platform/base/regional.h"

namespace kestrane::test {

class LocaleGuard {
  public:
    LocaleGuard(char32_t decimal, char32_t group) {
        platform::SetDecimalSeparatorForTest(decimal);
        platform::SetDigitGroupSeparatorForTest(group);
    }
    ~LocaleGuard() {
        platform::SetDecimalSeparatorForTest(U'\0');
        platform::SetDigitGroupSeparatorForTest(U'\0');
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
};

}  // namespace kestrane::test
