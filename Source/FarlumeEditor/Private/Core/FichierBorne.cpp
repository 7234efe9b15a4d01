#include "Core/FichierBorne.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"

namespace
{
	// Files already said too large, so that a file polled again is not said at every poll.
	TSet<FString>& FichiersSignales()
	{
		static TSet<FString> Signales;
		return Signales;
	}

	void SignalerTropGrand(const FString& Chemin)
	{
		if (!FichiersSignales().Contains(Chemin))
		{
			FichiersSignales().Add(Chemin);
			UE_LOG(LogTemp, Warning, TEXT("Farlume : fichier ignoré, plus de %lld octets : %s"), static_cast<long long>(TailleMaxFichierBorne), *Chemin);
		}
	}
}

bool ChargerFichierBorne(FString& Texte, const FString& Chemin)
{
	IFileManager& Fichiers = IFileManager::Get();
	// A folder, a pipe or a device is never one of our files: a pipe would hold the editor until
	// someone writes to it, and a device such as /dev/zero has no end.
	if (!Fichiers.FileExists(*Chemin))
	{
		return false;
	}
	if (Fichiers.FileSize(*Chemin) > TailleMaxFichierBorne)
	{
		SignalerTropGrand(Chemin);
		return false;
	}
	FString Lu;
	if (!FFileHelper::LoadFileToString(Lu, *Chemin))
	{
		return false;
	}
	// Grown between its size and its reading.
	if (Lu.Len() > TailleMaxFichierBorne)
	{
		SignalerTropGrand(Chemin);
		return false;
	}
	FichiersSignales().Remove(Chemin);
	Texte = Lu;
	return true;
}
