#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"

/**
 * The reply of one back-end call: a JSON object. A failed call is an object holding "erreur",
 * a text for the user; many replies add "message". AppelPython never returns an empty one.
 */
typedef TSharedPtr<FJsonObject> ReponsePont;

/**
 * Calls the back end: evaluates the call text (for example "estimer()") as a function of
 * farlume.pont in the editor's Python, after telling the back end the interface language.
 * Synchronous, game thread only; every outcome, failures included, is a reply.
 */
ReponsePont AppelPython(const FString& Appel);

/**
 * What a successful evaluation printed, turned into a reply: the printed Python string's quotes
 * taken off, its Base64 decoded, its UTF-8 read as one JSON object.
 */
ReponsePont DecoderResultatPython(const FString& Resultat);

/** The standard Base64 of the text's UTF-8 bytes, to be placed between single quotes in a call text. */
FString EncoderArgument(const FString& Texte);

/** True when the reply has the field with a value other than null: TexteChamp then reads it rather than give its default. */
bool ChampPresent(const ReponsePont& Reponse, const FString& Cle);

/** A reply field as display text: the default when the reply, the field or its value is missing. */
FString TexteChamp(const ReponsePont& Reponse, const FString& Cle, const FString& Defaut);

/** A reply field as a number: the default when the reply or the field is missing or does not read as a number. */
double NombreChamp(const ReponsePont& Reponse, const FString& Cle, double Defaut);

/**
 * A reply number as a whole number: clamped to the integer's range, then truncated toward zero.
 * A missing number or NaN gives the default: no reply can make the conversion undefined.
 */
int32 EntierBorne(double Nombre, int32 Defaut);
int64 Entier64Borne(double Nombre, int64 Defaut);

/** A reply field as a whole number (NombreChamp, then EntierBorne). */
int32 EntierChamp(const ReponsePont& Reponse, const FString& Cle, int32 Defaut);

/** The JSON objects of a reply's array, in order; other elements are left out. None when the array is missing. */
TArray<TSharedPtr<FJsonObject>> ObjetsDuTableau(const ReponsePont& Reponse, const FString& Cle);

/** The whole reply as pretty JSON text; an empty reply gives an empty text. */
FString JsonVersTexte(const ReponsePont& Reponse);
