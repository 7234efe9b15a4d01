// Interface test pilot: drives the editor's windows from command files written by an outside
// test tool, and answers with acknowledgements, window captures, a window list and a journal.
// It is switched on only by a marker file present at editor start-up.

#include "PiloteTest.h"

#include "Containers/Queue.h"
#include "Containers/Ticker.h"
#include "Core/FichierBorne.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformTime.h"
#include "IImageWrapperModule.h"
#include "ImageCore.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "Layout/WidgetPath.h"
#include "Misc/DateTime.h"
#include "Misc/DelayedAutoRegister.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "Widgets/SWindow.h"

namespace
{
	// A step runs once and returns the delay in seconds before the next step or poll.
	typedef TFunction<double()> FEtapePilote;

	// Steps wait here in order; TickPilote runs at most one per tick, and each sets the wait
	// before the next.
	TQueue<FEtapePilote> EtapesPilote;
	// Platform seconds before which TickPilote does nothing; 0 lets the first tick act at once.
	double ProchainInstant = 0.0;
	// The id of the last accepted command. A file read again with the same id is refused, so a
	// reread never replays its actions; a first command whose id is -1 is refused too.
	double DernierIdCommande = -1.0;
	// The previous position handed to the next synthetic move, from which Slate computes the
	// cursor delta.
	FVector2D DernierePositionSouris(0.0, 0.0);
	// The core ticker's registration, removed when the module shuts down: the module may be
	// unloaded while the editor runs on.
	FTSTicker::FDelegateHandle PoigneePilote;

	// The command file as its last read found it. A file left in place is not read again while it
	// keeps its size and time: the tool may leave a large command there for the whole session.
	struct FLectureCommande
	{
		// False in a fresh struct, which makes the next poll read the file.
		bool bFaite = false;
		// Size and time come from the stat taken before the read, and CommandeRelue compares each
		// new stat with them.
		int64 Taille = 0;
		FDateTime Modification;
		// The file's time was already 2 s old: a file system that keeps times to the second could
		// give the same time to a rewrite made within that second, so a newer one is read again.
		bool bDateSure = false;
	};
	// Reset whenever the file's state differs, so a file that goes missing and comes back is read
	// at once.
	FLectureCommande DerniereLecture;

	// The command file is written by anyone: values beyond single precision must not reach a
	// float conversion, which would be undefined.
	float EnSimplePrecision(double Valeur)
	{
		// Example: 1e39 becomes 3e38, which a float can hold.
		return static_cast<float>(FMath::Clamp(Valeur, -3.0e38, 3.0e38));
	}

	// Truncated towards zero; anything that cannot be a window position becomes -1.
	int32 IndexFenetre(double Valeur)
	{
		// Examples: 2.7 gives 2 and -0.5 gives 0, while -1.0, 3e9 and NaN give -1, which
		// PositionDansFenetre rejects.
		return (Valeur > -1.0 && Valeur < 2147483647.0) ? static_cast<int32>(Valeur) : -1;
	}

	// A missing field, or one that does not read as a number, counts as 0.
	double NombreOuZero(const TSharedPtr<FJsonObject>& Objet, const TCHAR* Cle)
	{
		double Valeur = 0.0;
		return Objet->TryGetNumberField(Cle, Valeur) ? Valeur : 0.0;
	}

	FString DossierPilote()
	{
		// Every file of the exchange lives here: ACTIF, commande.json, fait.json, journal.txt and
		// the window captures.
		return FPaths::ProjectSavedDir() / TEXT("Farlume/pilote");
	}

	double EcrireFait(double Id)
	{
		// The command's last step, so the tool sees its id only after every action before it has
		// run; for example an id of 12 gives {"id": 12}.
		FFileHelper::SaveStringToFile(FString::Printf(TEXT("{\"id\": %.0f}"), Id), *(DossierPilote() / TEXT("fait.json")));
		return 0.0;
	}

	TArray<TSharedRef<SWindow>> FenetresVisibles()
	{
		TArray<TSharedRef<SWindow>> Fenetres;
		// Slate's ordering means an index names the same window in a capture and a later click
		// only while no window opens, closes or reorders in between.
		FSlateApplication::Get().GetAllVisibleWindowsOrdered(Fenetres);
		return Fenetres;
	}

	bool PositionDansFenetre(int32 Index, double X, double Y, FVector2D& Point)
	{
		const TArray<TSharedRef<SWindow>> Fenetres = FenetresVisibles();
		// A window index past the current list, or -1 from IndexFenetre, turns the step into a
		// no-op.
		if (Index < 0 || Index >= Fenetres.Num())
		{
			return false;
		}
		const FVector2D Origine = Fenetres[Index]->GetPositionInScreen();
		// X and Y are relative to the window's top-left corner; for example (10, 20) in a window
		// at (100, 50) gives the screen point (110, 70).
		Point = FVector2D(EnSimplePrecision(X) + static_cast<float>(Origine.X), EnSimplePrecision(Y) + static_cast<float>(Origine.Y));
		return true;
	}

	void DeplacerSouris(const FVector2D& Point)
	{
		const FPointerEvent Evenement(
			FSlateApplicationBase::CursorUserIndex,
			FSlateApplicationBase::CursorPointerIndex,
			Point,
			DernierePositionSouris,
			TSet<FKey>(),
			EKeys::Invalid,
			0.0f,
			FModifierKeysState());
		// Kept after the event, so the following move reports its delta from here.
		FSlateApplication::Get().ProcessMouseMoveEvent(Evenement, false);
		DernierePositionSouris = Point;
	}

	void EnvoyerBoutonSouris(const FVector2D& Point, bool bEnfonce, const FModifierKeysState& Modificateurs)
	{
		TSet<FKey> Boutons;
		if (bEnfonce)
		{
			Boutons.Add(EKeys::LeftMouseButton);
		}
		const FPointerEvent Evenement(
			FSlateApplicationBase::CursorUserIndex,
			FSlateApplicationBase::CursorPointerIndex,
			Point,
			Point,
			Boutons,
			EKeys::LeftMouseButton,
			0.0f,
			Modificateurs);

		FSlateApplication& Application = FSlateApplication::Get();
		// No platform window is given to the down event, so where it goes depends on its screen
		// position.
		const bool bTraite = bEnfonce
			? Application.ProcessMouseButtonDownEvent(nullptr, Evenement)
			: Application.ProcessMouseButtonUpEvent(Evenement);

		// The path is looked up after the event, so the journal shows the state it left behind.
		const FWidgetPath Chemin = Application.LocateWindowUnderMouse(FVector2f(Point), Application.GetInteractiveTopLevelWindows(), false, INDEX_NONE);
		const FString Cible = Chemin.IsValid()
			? FString::Printf(TEXT("%s / %s"), *Chemin.GetLastWidget()->GetTypeAsString(), *Chemin.GetWindow()->GetTitle().ToString())
			: FString(TEXT("RIEN"));

		const FString Ligne = FString::Printf(
			TEXT("%s %s (%.0f, %.0f) traité=%d -> %s\n"),
			*FDateTime::Now().ToString(TEXT("%H:%M:%S")),
			bEnfonce ? TEXT("bas") : TEXT("haut"),
			Point.X,
			Point.Y,
			bTraite ? 1 : 0,
			*Cible);
		// Appended in UTF-8, one line per event, for example "14:02:33 bas (110, 70) traité=1 ->
		// SButton / Farlume".
		FFileHelper::SaveStringToFile(Ligne, *(DossierPilote() / TEXT("journal.txt")), FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), FILEWRITE_Append);
	}

	void CapturerFenetres()
	{
		// Loaded on demand, since captures happen only in pilot runs.
		IImageWrapperModule& ModuleImages = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		const TArray<TSharedRef<SWindow>> Fenetres = FenetresVisibles();

		TArray<TSharedPtr<FJsonValue>> Liste;
		for (int32 Index = 0; Index < Fenetres.Num(); ++Index)
		{
			const TSharedRef<SWindow>& Fenetre = Fenetres[Index];
			TArray<FColor> Pixels;
			FIntVector Taille(0, 0, 0);
			// Taille comes back as the capture's pixel size, which can differ from the window's
			// size in screen units; both are written.
			const bool bReussie = FSlateApplication::Get().TakeScreenshot(Fenetre, Pixels, Taille);

			const FVector2D Position = Fenetre->GetPositionInScreen();
			const FVector2D TailleEcran = Fenetre->GetSizeInScreen();
			TSharedRef<FJsonObject> Objet = MakeShared<FJsonObject>();
			// i is the index that later commands give in their f field.
			Objet->SetNumberField(TEXT("i"), Index);
			Objet->SetStringField(TEXT("titre"), Fenetre->GetTitle().ToString());
			Objet->SetNumberField(TEXT("x"), Position.X);
			Objet->SetNumberField(TEXT("y"), Position.Y);
			Objet->SetNumberField(TEXT("l"), TailleEcran.X);
			Objet->SetNumberField(TEXT("h"), TailleEcran.Y);

			if (bReussie && Pixels.Num() > 0)
			{
				Objet->SetBoolField(TEXT("capture"), true);
				// Window surfaces may carry any alpha; the captures are meant to be looked at.
				for (FColor& Pixel : Pixels)
				{
					Pixel.A = 255;
				}
				TArray64<uint8> Png;
				// When compression fails, no PNG is written, but the entry still reports capture
				// true and its pixel size.
				if (ModuleImages.CompressImage(Png, EImageFormat::PNG, FImageView(Pixels.GetData(), Taille.X, Taille.Y), 0))
				{
					FFileHelper::SaveArrayToFile(Png, *(DossierPilote() / FString::Printf(TEXT("fenetre_%d.png"), Index)));
				}
				Objet->SetNumberField(TEXT("px_l"), Taille.X);
				Objet->SetNumberField(TEXT("px_h"), Taille.Y);
			}
			else
			{
				Objet->SetBoolField(TEXT("capture"), false);
			}
			Liste.Add(MakeShared<FJsonValueObject>(Objet));
		}

		FString Texte;
		const TSharedRef<TJsonWriter<>> Redacteur = TJsonWriterFactory<>::Create(&Texte);
		FJsonSerializer::Serialize(Liste, Redacteur);
		// Rewritten whole at each capture, listing only the windows visible now.
		FFileHelper::SaveStringToFile(Texte, *(DossierPilote() / TEXT("fenetres.json")), FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
	}

	double EtapeCapture()
	{
		CapturerFenetres();
		return 0.05;
	}

	double EtapeAttente(double Secondes)
	{
		return Secondes;
	}

	// Every pointer action starts with this move, followed by a 120 ms wait before its click or
	// wheel step.
	double EtapeDeplacement(int32 Index, double X, double Y)
	{
		FVector2D Point;
		if (PositionDansFenetre(Index, X, Y, Point))
		{
			DeplacerSouris(Point);
		}
		return 0.12;
	}

	double EtapeClic(int32 Index, double X, double Y, const FModifierKeysState& Modificateurs, int32 Nombre)
	{
		FVector2D Point;
		if (PositionDansFenetre(Index, X, Y, Point))
		{
			// For a double, Nombre is 2, which sends two press-release pairs at one point; no
			// separate double-click event is sent.
			for (int32 Cycle = 0; Cycle < Nombre; ++Cycle)
			{
				// A move before each press and each release keeps Slate's cursor at the point
				// between events.
				DeplacerSouris(Point);
				EnvoyerBoutonSouris(Point, true, Modificateurs);
				DeplacerSouris(Point);
				EnvoyerBoutonSouris(Point, false, Modificateurs);
			}
		}
		return 0.15;
	}

	double EtapeMolette(int32 Index, double X, double Y, double Crans)
	{
		FVector2D Point;
		if (PositionDansFenetre(Index, X, Y, Point))
		{
			const FPointerEvent Evenement(
				FSlateApplicationBase::CursorUserIndex,
				FSlateApplicationBase::CursorPointerIndex,
				Point,
				Point,
				TSet<FKey>(),
				EKeys::MouseWheelAxis,
				-EnSimplePrecision(Crans),
				FModifierKeysState());
			FSlateApplication::Get().ProcessMouseWheelOrGestureEvent(Evenement, nullptr);
		}
		return 0.15;
	}

	double EtapeToucheEnfoncee(const FKey& Touche, const FModifierKeysState& Modificateurs)
	{
		// Not a repeat, and no character or key codes: only the FKey identifies the key.
		FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(Touche, Modificateurs, FSlateApplicationBase::CursorUserIndex, false, 0, 0));
		return 0.05;
	}

	double EtapeToucheRelachee(const FKey& Touche, const FModifierKeysState& Modificateurs)
	{
		FSlateApplication::Get().ProcessKeyUpEvent(FKeyEvent(Touche, Modificateurs, FSlateApplicationBase::CursorUserIndex, false, 0, 0));
		return 0.10;
	}

	double EtapeCaractere(TCHAR Caractere)
	{
		// Sent without modifiers, whatever the action's mods.
		FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(Caractere, FModifierKeysState(), FSlateApplicationBase::CursorUserIndex, false));
		return 0.03;
	}

	void PlanifierAction(const TSharedPtr<FJsonObject>& Action)
	{
		FString Type;
		// A missing t leaves Type empty, which matches no branch, so the action is dropped.
		Action->TryGetStringField(TEXT("t"), Type);

		bool bShift = false;
		bool bControle = false;
		bool bAlt = false;
		const TArray<TSharedPtr<FJsonValue>>* Modes = nullptr;
		// Names are compared without case, and other names or non-string entries are ignored; only
		// the left key of each modifier is set.
		if (Action->TryGetArrayField(TEXT("mods"), Modes))
		{
			for (const TSharedPtr<FJsonValue>& Mode : *Modes)
			{
				FString Nom;
				if (Mode.IsValid() && Mode->TryGetString(Nom))
				{
					bShift = bShift || Nom.Equals(TEXT("shift"), ESearchCase::IgnoreCase);
					bControle = bControle || Nom.Equals(TEXT("ctrl"), ESearchCase::IgnoreCase);
					bAlt = bAlt || Nom.Equals(TEXT("alt"), ESearchCase::IgnoreCase);
				}
			}
		}
		const FModifierKeysState Modificateurs(bShift, false, bControle, false, bAlt, false, false, false, false);

		if (Type.Equals(TEXT("capture"), ESearchCase::IgnoreCase))
		{
			EtapesPilote.Enqueue([]() { return EtapeCapture(); });
		}
		else if (Type.Equals(TEXT("attendre"), ESearchCase::IgnoreCase))
		{
			const double Secondes = NombreOuZero(Action, TEXT("s"));
			EtapesPilote.Enqueue([Secondes]() { return EtapeAttente(Secondes); });
		}
		else if (Type.Equals(TEXT("clic"), ESearchCase::IgnoreCase)
			|| Type.Equals(TEXT("deplacer"), ESearchCase::IgnoreCase)
			|| Type.Equals(TEXT("molette"), ESearchCase::IgnoreCase)
			|| Type.Equals(TEXT("double"), ESearchCase::IgnoreCase))
		{
			// Each pointer type starts with a move step, so deplacer is that step alone.
			const int32 Index = IndexFenetre(NombreOuZero(Action, TEXT("f")));
			const double X = NombreOuZero(Action, TEXT("x"));
			const double Y = NombreOuZero(Action, TEXT("y"));
			EtapesPilote.Enqueue([Index, X, Y]() { return EtapeDeplacement(Index, X, Y); });
			if (Type.Equals(TEXT("clic"), ESearchCase::IgnoreCase))
			{
				EtapesPilote.Enqueue([Index, X, Y, Modificateurs]() { return EtapeClic(Index, X, Y, Modificateurs, 1); });
			}
			else if (Type.Equals(TEXT("double"), ESearchCase::IgnoreCase))
			{
				EtapesPilote.Enqueue([Index, X, Y, Modificateurs]() { return EtapeClic(Index, X, Y, Modificateurs, 2); });
			}
			else if (Type.Equals(TEXT("molette"), ESearchCase::IgnoreCase))
			{
				// An absent n means one notch; an n present but not a number means zero.
				const double Crans = Action->HasField(TEXT("n")) ? NombreOuZero(Action, TEXT("n")) : 1.0;
				EtapesPilote.Enqueue([Index, X, Y, Crans]() { return EtapeMolette(Index, X, Y, Crans); });
			}
		}
		else if (Type.Equals(TEXT("touche"), ESearchCase::IgnoreCase))
		{
			FString NomTouche;
			Action->TryGetStringField(TEXT("k"), NomTouche);
			// The engine's key name, for example Enter or A.
			const FKey Touche(*NomTouche);
			EtapesPilote.Enqueue([Touche, Modificateurs]() { return EtapeToucheEnfoncee(Touche, Modificateurs); });
			EtapesPilote.Enqueue([Touche, Modificateurs]() { return EtapeToucheRelachee(Touche, Modificateurs); });
		}
		else if (Type.Equals(TEXT("texte"), ESearchCase::IgnoreCase))
		{
			FString Texte;
			Action->TryGetStringField(TEXT("s"), Texte);
			// One step per TCHAR, 30 ms apart; for example "ab" queues two character steps.
			for (const TCHAR Caractere : Texte)
			{
				EtapesPilote.Enqueue([Caractere]() { return EtapeCaractere(Caractere); });
			}
		}
	}

	bool CommandeRelue(const FFileStatData& Etat)
	{
		// All six must hold to skip, so a file whose time was too recent to trust is read again at
		// every poll.
		return DerniereLecture.bFaite
			&& DerniereLecture.bDateSure
			&& Etat.bIsValid
			&& !Etat.bIsDirectory
			&& Etat.FileSize == DerniereLecture.Taille
			&& Etat.ModificationTime == DerniereLecture.Modification;
	}

	// The command file's text when it may have changed since its last read; false when it has not,
	// or cannot be read.
	bool LireCommandeChangee(FString& Texte)
	{
		const FString Chemin = DossierPilote() / TEXT("commande.json");
		const FFileStatData Etat = IFileManager::Get().GetStatData(*Chemin);
		if (CommandeRelue(Etat))
		{
			return false;
		}
		// Cleared first, so a missing or unreadable file forgets the last read and its return is
		// noticed.
		DerniereLecture = FLectureCommande();
		if (!Etat.bIsValid || Etat.bIsDirectory)
		{
			return false;
		}
		// The state taken before the read: a change made during it shows at the next poll.
		DerniereLecture.bFaite = true;
		DerniereLecture.Taille = Etat.FileSize;
		DerniereLecture.Modification = Etat.ModificationTime;
		// Example: a file last written 1 s ago gives false, so it is read again at later polls
		// until it is at least 2 s old; after that, a matching stat lets it be skipped.
		DerniereLecture.bDateSure = FDateTime::UtcNow().ToUnixTimestamp() - Etat.ModificationTime.ToUnixTimestamp() >= 2;
		// When the load fails the recorded state stays, so an unchanged file whose time is sure is
		// not read again.
		return ChargerFichierBorne(Texte, Chemin);
	}

	bool TickPilote(float DeltaTime)
	{
		const double Maintenant = FPlatformTime::Seconds();
		// Not yet time: the core ticker calls every 20 ms, but the pilot acts only at its own
		// pace.
		if (ProchainInstant > Maintenant)
		{
			return true;
		}

		double Delai = 0.0;
		// Queued steps come first: a new command is looked for only once every step has run and
		// its delay has passed.
		if (ExecuterEtapePilote(Delai))
		{
			ProchainInstant = Maintenant + Delai;
			return true;
		}

		FString Texte;
		if (!LireCommandeChangee(Texte) || !AccepterCommandePilote(Texte))
		{
			// Nothing new, so the next poll is 200 ms away. An accepted command leaves the instant
			// as it was, so its first step runs at the next tick.
			ProchainInstant = Maintenant + 0.2;
		}
		return true;
	}

	void DemarrerPilote()
	{
		// Without Slate there are no windows to drive.
		if (!FSlateApplication::IsInitialized())
		{
			return;
		}
		// The marker is checked once, at start-up; a marker created later does nothing until the
		// next start.
		if (!IFileManager::Get().FileExists(*(DossierPilote() / TEXT("ACTIF"))))
		{
			return;
		}
		// Ticks every 20 ms; the pacing comes from ProchainInstant.
		PoigneePilote = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateStatic(&TickPilote), 0.02f);
		UE_LOG(LogTemp, Display, TEXT("Farlume : pilote de test de l'interface ACTIF"));
	}

	// Runs DemarrerPilote once, at the end of engine initialisation rather than when this file's
	// statics are built.
	FDelayedAutoRegisterHelper EnregistrementPilote(EDelayedRegisterRunPhase::EndOfEngineInit, []() { DemarrerPilote(); }, false);
}

bool AccepterCommandePilote(const FString& Texte)
{
	TSharedPtr<FJsonObject> Commande;
	double Id = 0.0;
	// Refused when the text is not a JSON object, has no numeric id, or repeats the last accepted
	// id; a refused command queues nothing and gets no acknowledgement.
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Texte), Commande)
		|| !Commande.IsValid()
		|| !Commande->TryGetNumberField(TEXT("id"), Id)
		|| Id == DernierIdCommande)
	{
		return false;
	}

	// Recorded before the actions are planned, so a command with no actions array still counts and
	// is acknowledged.
	DernierIdCommande = Id;
	const TArray<TSharedPtr<FJsonValue>>* Actions = nullptr;
	if (Commande->TryGetArrayField(TEXT("actions"), Actions))
	{
		for (const TSharedPtr<FJsonValue>& Action : *Actions)
		{
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			// Entries that are not objects are skipped; the rest keep their order in the queue.
			if (Action.IsValid() && Action->TryGetObject(Objet) && Objet->IsValid())
			{
				PlanifierAction(*Objet);
			}
		}
	}
	// The acknowledgement goes last, after every step of every action.
	EtapesPilote.Enqueue([Id]() { return EcrireFait(Id); });
	return true;
}

bool ExecuterEtapePilote(double& Delai)
{
	FEtapePilote Etape;
	if (!EtapesPilote.Dequeue(Etape))
	{
		return false;
	}
	// The step's return value is its delay, which TickPilote adds to the current time.
	Delai = Etape();
	return true;
}

void ArreterPilote()
{
	FTSTicker::GetCoreTicker().RemoveTicker(PoigneePilote);
	// Cleared after removal, so the handle no longer names the pilot's ticker.
	PoigneePilote = FTSTicker::FDelegateHandle();
}
