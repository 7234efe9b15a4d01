// Compiled once per case by the compile-check test, with the module's own include paths:
// case 0 holds the module's forms and must compile; every other case must be refused, with the
// message given beside it in CMakeLists.txt.

#include "Core/Langue.h"
#include "CoreMinimal.h"
#include "DesktopPlatformModule.h"
#include "Widgets/SBoxPanel.h"

#if CAS == 0
FString FormesDuModule(const FString& Nom, int32 Nombre, int64 Octets, double Prix)
{
	IDesktopPlatform* Bureau = FDesktopPlatformModule::Get();
	UE_LOG(LogTemp, Log, TEXT("%s: %d"), *Nom, Nombre);
	return FString::Printf(TEXT("%s %d %lld %.2f %c %%"), *Nom, Nombre, Octets, Prix, TEXT('x')) + (Bureau ? TEXT("") : TEXT("-"))
		+ TexteLangueFormat(TEXT("%s : %d"), TEXT("%s: %d"), TEXT("%s: %d"), TEXT("%s: %d"), TEXT("%s：%d"), TEXT("%s：%d"), TEXT("%s: %d"), *Nom, Nombre);
}
#elif CAS == 1
// A format that arrives through a function parameter is not a constant expression.
FString FormatEnParametre(const TCHAR* Format, int32 Nombre)
{
	return FString::Printf(Format, Nombre);
}
#elif CAS == 2
// The same, with the literal's array type kept through a reference.
template <std::size_t Taille>
FString FormatEnTableau(const TCHAR (&Format)[Taille], int32 Nombre)
{
	return FString::Printf(Format, Nombre);
}
FString Appel() { return FormatEnTableau(TEXT("%d"), 3); }
#elif CAS == 3
// %d given a string.
FString EntierAttendu() { return FString::Printf(TEXT("%d images"), TEXT("12")); }
#elif CAS == 4
// %s given an FString instead of its characters.
FString ChainesAttendue(const FString& Nom) { return FString::Printf(TEXT("%s"), Nom); }
#elif CAS == 5
// One language's variant that does not fit the arguments.
FString VarianteFausse(int32 Nombre) { return TexteLangueFormat(TEXT("%d"), TEXT("%d"), TEXT("%d"), TEXT("%d"), TEXT("%d"), TEXT("%d"), TEXT("%s"), Nombre); }
#elif CAS == 6
// More arguments than conversions.
FString ArgumentDeTrop() { return FString::Printf(TEXT("%d"), 1, 2); }
#elif CAS == 7
// The desktop platform is reached through FDesktopPlatformModule::Get only.
IDesktopPlatform* Singleton() { return FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).GetSingleton(); }
#elif CAS == 8
// A slot's address is not kept by its panel: no pointer to it is handed out.
void SlotExpose()
{
	SVerticalBox::FSlot* Slot = nullptr;
	SNew(SVerticalBox) + SVerticalBox::Slot().Expose(Slot);
}
#endif
