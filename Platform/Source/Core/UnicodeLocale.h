#pragma once

#include <locale.h>

// The full Unicode character tables (C.UTF-8), for letter tests and culture-aware case changes
// that must not depend on the process's global locale.
locale_t UnicodeLocale();
