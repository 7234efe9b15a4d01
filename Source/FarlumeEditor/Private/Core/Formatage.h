#pragma once

#include "CoreMinimal.h"

/** An amount in cents of US dollars, in the interface language; a negative amount (a missing value) gives a dash. */
FString FormaterMontant(double Cents);

/** A duration in seconds as seconds, minutes, or hours and minutes; a negative duration gives a dash. */
FString FormaterDuree(double Secondes);

/** Whole minutes of a duration of at least a minute. */
FString FormaterMinutes(int64 Secondes);

/** Hours and minutes of a duration of at least an hour; the seconds left over are dropped. */
FString FormaterHeuresMinutes(int64 Secondes);

/** A size in bytes in decimal gigabytes or megabytes; a negative size gives "unknown". */
FString FormaterTaille(double Octets);

/** In French, every full stop of the text becomes a decimal comma; other languages keep the text. */
FString VirguleDecimale(const FString& Texte);

/** In French, each "(s)" becomes "s" or disappears by the number before its word; other languages keep the text. */
FString AccorderPluriel(const FString& Texte);

/** The text with an ASCII lower-case first letter made upper case. */
FString MajusculeInitiale(const FString& Texte);
