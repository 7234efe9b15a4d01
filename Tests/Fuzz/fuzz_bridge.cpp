// Fuzz target of the bridge's reading of what the Python plug-in printed: any text must give a
// reply object (decoded, or the unexpected-problem reply), never a crash; the printed string's
// quotes and surrounding white space must not change the reply; the readers must take any reply.
// The input is read twice: as the printed text itself, and as the bytes a back end encoded.

#include "../../Source/FarlumeEditor/Private/Core/Langue.h"
#include "../../Source/FarlumeEditor/Private/Core/PontPython.h"
#include "CoreMinimal.h"
#include "Misc/Base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "bridge property broken: %s\n", What);
			std::abort();
		}
	}

	FString Lire(const FString& Resultat)
	{
		const ReponsePont Reponse = DecoderResultatPython(Resultat);
		Require(Reponse.IsValid(), "a reply object for every text");
		const FString Texte = JsonVersTexte(Reponse);
		Require(!Texte.IsEmpty(), "every reply writes");
		for (const auto& Champ : Reponse->Values)
		{
			const FString Cle(Champ.Key.ToView());
			TexteChamp(Reponse, Cle, TEXT("-"));
			NombreChamp(Reponse, Cle, -1);
		}
		return Texte;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// A fixed language: the options file is never read here.
	ReglageLangue() = ELangue::En;

	const FUTF8ToTCHAR Conversion(reinterpret_cast<const ANSICHAR*>(Data), static_cast<int32>(Size));
	const FString Resultat = FString::ConstructFromPtrSize(Conversion.Get(), Conversion.Length());

	const FString Texte = Lire(Resultat);

	// The same content printed as a Python string, between quotes and white space, reads alike.
	const FString Coeur = Resultat.TrimStartAndEnd();
	if (!Coeur.StartsWith(TEXT("'"), ESearchCase::CaseSensitive) && !Coeur.EndsWith(TEXT("'"), ESearchCase::CaseSensitive))
	{
		Require(Lire(TEXT(" \n'") + Coeur + TEXT("'\t ")).Equals(Texte, ESearchCase::CaseSensitive), "quotes and white space do not change the reply");
	}

	// The input as the bytes of a reply: Base64, UTF-8 and JSON reading of anything.
	Lire(TEXT("'") + FBase64::Encode(Data, static_cast<uint32>(Size)) + TEXT("'"));
	return 0;
}
