// Compiled once per case by the compile-check test, with the module's own include paths: the
// engine interfaces in the shape of the version the module targets. Case 0 holds the module's
// forms and must compile; every other case, an older engine's form, must be refused with the
// message given beside it in CMakeLists.txt.

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"

#if CAS == 0
#include "Framework/Notifications/NotificationManager.h"
#include "Widgets/Notifications/SNotificationList.h"

// A toast filled through the header that defines its info.
void Notification()
{
	FNotificationInfo Info(FText::FromString(TEXT("Farlume")));
	Info.ExpireDuration = 20.0f;
	FSlateNotificationManager::Get().AddNotification(Info);
}

// A field read by its name in any form of text; the keys walked and read as text.
FString FormesDuModule(const TSharedPtr<FJsonObject>& Reponse, const FString& Cle)
{
	const TSharedPtr<FJsonValue> Valeur = Reponse->TryGetField(Cle);
	FString Texte = Reponse->HasField(TEXT("plans")) && Valeur.IsValid() ? Valeur->AsString() : FString();
	for (const TPair<FJsonObject::FStringType, TSharedPtr<FJsonValue>>& Champ : Reponse->Values)
	{
		Texte += FString(Champ.Key.ToView());
	}
	return Texte;
}
#elif CAS == 1
// The fields are not keyed by FString: a field is not found in them with one.
bool ChampParCle(const TSharedPtr<FJsonObject>& Reponse, const FString& Cle)
{
	return Reponse->Values.Find(Cle) != nullptr;
}
#elif CAS == 2
// Nor are they walked as FString pairs.
int32 ChampsEnTexte(const TSharedPtr<FJsonObject>& Reponse)
{
	int32 Nombre = 0;
	for (const TPair<FString, TSharedPtr<FJsonValue>>& Champ : Reponse->Values)
	{
		Nombre += Champ.Key.Len();
	}
	return Nombre;
}
#elif CAS == 3
// A key is not an FString either, without saying so.
FString PremiereCle(const TSharedPtr<FJsonObject>& Reponse)
{
	for (const auto& Champ : Reponse->Values)
	{
		const FString& Cle = Champ.Key;
		return Cle;
	}
	return FString();
}
#elif CAS == 4
// A field name is TCHAR text: a narrow literal is refused.
bool ChampEtroit(const TSharedPtr<FJsonObject>& Reponse)
{
	return Reponse->HasField("plans");
}
#elif CAS == 5
#include "Framework/Notifications/NotificationManager.h"

// The notification manager's header only names the info: it does not bring its definition.
void NotificationSansSonEnTete()
{
	FNotificationInfo Info(FText::FromString(TEXT("Farlume")));
	FSlateNotificationManager::Get().AddNotification(Info);
}
#elif CAS == 6
// A JSON value is not copied: it is shared.
void CopieDeValeur(const FJsonValueString& Texte)
{
	const FJsonValueString Copie(Texte);
}
#endif
