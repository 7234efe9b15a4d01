#pragma once

#include "CoreMinimal.h"

// The service's public addresses and the sample addresses of the hints, in one place so that
// a deployment changes them here only. The values are plain examples.

// The public web site: scheme and host, no trailing slash; its pages hang under a language path.
inline constexpr const TCHAR* AdresseSite = TEXT("https://www.farlume.example");

// The site's domain name, the label of its button.
inline constexpr const TCHAR* DomaineSite = TEXT("farlume.example");

// The community's invitation page on Discord.
inline constexpr const TCHAR* AdresseCommunaute = TEXT("https://discord.example/invite/farlume");

// A sample personal e-mail address in the interface language (the English one for Japanese,
// Chinese and Korean).
FString AdresseCourrielExemple();

// A sample school e-mail address in the interface language.
FString AdresseEcoleExemple();
