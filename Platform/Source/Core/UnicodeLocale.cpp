/*
 * Creates the locale once on first call, falling back to C when C.UTF-8 is unavailable.
 */
#include "UnicodeLocale.h"

locale_t UnicodeLocale()
{
	static const locale_t Locale = [] {
		locale_t Made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
		return Made ? Made : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
	}();
	return Locale;
}
