#pragma once

#include "CoreMinimal.h"

// The service's public addresses, in one place so that a deployment changes them here only.
// The values are plain examples (the samples of the address hints are in AdressesExemple.h).

// The public web site: scheme and host, no trailing slash; its pages hang under a language path.
inline constexpr const TCHAR* AdresseSite = TEXT("https://www.farlume.example");

// The site's domain name, the label of its button.
inline constexpr const TCHAR* DomaineSite = TEXT("farlume.example");

// The community's invitation page on Discord.
inline constexpr const TCHAR* AdresseCommunaute = TEXT("https://discord.example/invite/farlume");
