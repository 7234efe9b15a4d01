#include "Core/PontPython.h"

#include "Containers/StringView.h"
#include "Core/Langue.h"
#include "IPythonScriptPlugin.h"
#include "Misc/Base64.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <limits>

namespace
{
	/** The most of a Python error report shown to the user. */
	constexpr int32 LongueurRapportPython = 400;

	ReponsePont ReponseErreur(const FString& Texte)
	{
		ReponsePont Reponse = MakeShared<FJsonObject>();
		Reponse->SetStringField(TEXT("erreur"), Texte);
		return Reponse;
	}

	FString TextePythonIndisponible()
	{
		return TexteLangue(
			TEXT("Python indisponible dans cet éditeur"),
			TEXT("Python is not available in this editor"),
			TEXT("Python no está disponible en este editor"),
			TEXT("Python ist in diesem Editor nicht verfügbar"),
			TEXT("このエディターでは Python を使用できません"),
			TEXT("此编辑器中无法使用 Python"),
			TEXT("이 에디터에서는 Python을 사용할 수 없습니다"));
	}

	FString TexteProblemeInattendu()
	{
		return TexteLangue(
			TEXT("Le plugin a rencontré un problème inattendu. Réessayez ; si cela continue, écrivez-nous sur Discord."),
			TEXT("The plugin ran into an unexpected problem. Try again; if it keeps happening, write to us on Discord."),
			TEXT("El plugin encontró un problema inesperado. Inténtelo de nuevo; si continúa, escríbanos en Discord."),
			TEXT("Im Plugin ist ein unerwartetes Problem aufgetreten. Versuchen Sie es erneut; wenn es weiter auftritt, schreiben Sie uns auf Discord."),
			TEXT("プラグインで予期しない問題が発生しました。もう一度お試しください。続く場合は Discord でご連絡ください。"),
			TEXT("插件遇到了意外问题。请重试；如果仍然出现，请在 Discord 上联系我们。"),
			TEXT("플러그인에 예기치 않은 문제가 발생했습니다. 다시 시도해 주세요. 계속되면 Discord로 문의해 주세요."));
	}

	/** A whole number prints without decimals (no grouping); any other number in the engine's float text. */
	FString TexteNombre(double Nombre)
	{
		const double Arrondi = FMath::FloorToDouble(Nombre + 0.5);
		if (FMath::Abs(Nombre - Arrondi) <= 1e-8)
		{
			// Beyond the 64-bit range the conversion to an integer would be undefined.
			if (FMath::Abs(Arrondi) < 9.2e18)
			{
				return FString::Printf(TEXT("%lld"), static_cast<long long>(Arrondi));
			}
			return FString::Printf(TEXT("%.0f"), Arrondi);
		}
		return FString::SanitizeFloat(Nombre, 1);
	}
}

ReponsePont AppelPython(const FString& Appel)
{
	static const FName NomModulePython(TEXT("PythonScriptPlugin"));

	// Looked up on every call, and never loaded from here: the editor decides whether Python runs.
	IPythonScriptPlugin* Python = FModuleManager::GetModulePtr<IPythonScriptPlugin>(NomModulePython);
	if (Python == nullptr || !Python->IsPythonAvailable())
	{
		return ReponseErreur(TextePythonIndisponible());
	}

	// The back end's fixer returns a false value, so the expression goes on to the call itself.
	FPythonCommandEx Commande;
	Commande.Flags = EPythonCommandFlags::None;
	Commande.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
	Commande.FileExecutionScope = EPythonFileExecutionScope::Private;
	Commande.Command = FString::Printf(
		TEXT("__import__('farlume.langues', fromlist=['langues']).fixer('%s') or __import__('farlume.pont', fromlist=['pont']).%s"),
		CodesLangue[IndexLangue()], *Appel);

	if (!Python->ExecPythonCommandEx(Commande))
	{
		return ReponseErreur(Commande.CommandResult.Left(LongueurRapportPython));
	}
	return DecoderResultatPython(Commande.CommandResult);
}

ReponsePont DecoderResultatPython(const FString& Resultat)
{
	// White space off both ends, then one single quote off each end: the printed form of a
	// Python string. Found by position, so that a large reply is not copied.
	int32 Debut = 0;
	int32 Fin = Resultat.Len();
	while (Debut < Fin && FChar::IsWhitespace(Resultat[Debut]))
	{
		++Debut;
	}
	while (Fin > Debut && FChar::IsWhitespace(Resultat[Fin - 1]))
	{
		--Fin;
	}
	if (Debut < Fin && Resultat[Debut] == TEXT('\''))
	{
		++Debut;
	}
	if (Fin > Debut && Resultat[Fin - 1] == TEXT('\''))
	{
		--Fin;
	}

	// Decoded where it stands and read as UTF-8 where it was decoded: a large reply is neither
	// cut out nor converted to TCHAR text as a whole.
	const TCHAR* Base64 = *Resultat + Debut;
	const uint32 Longueur = static_cast<uint32>(Fin - Debut);
	TArray<uint8> Octets;
	Octets.SetNumUninitialized(static_cast<int32>(FBase64::GetDecodedDataSize(Base64, Longueur)));
	if (!FBase64::Decode(Base64, Longueur, Octets.GetData()))
	{
		return ReponseErreur(TexteProblemeInattendu());
	}
	if (Octets.Num() > 0 && Octets.Last() == 0)
	{
		Octets.Pop();
	}

	ReponsePont Reponse;
	const FUtf8StringView Json(reinterpret_cast<const UTF8CHAR*>(Octets.GetData()), Octets.Num());
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<UTF8CHAR>::CreateFromView(Json), Reponse) || !Reponse.IsValid())
	{
		return ReponseErreur(TexteProblemeInattendu());
	}
	return Reponse;
}

FString EncoderArgument(const FString& Texte)
{
	if (Texte.IsEmpty())
	{
		return FString();
	}
	const FTCHARToUTF8 Utf8(*Texte, Texte.Len());
	return FBase64::Encode(reinterpret_cast<const uint8*>(Utf8.Get()), Utf8.Length());
}

namespace
{
	// The field's value, or an empty pointer when the reply, the field or its value is missing.
	TSharedPtr<FJsonValue> ValeurChamp(const ReponsePont& Reponse, const FString& Cle)
	{
		TSharedPtr<FJsonValue> Valeur = Reponse.IsValid() ? Reponse->TryGetField(Cle) : TSharedPtr<FJsonValue>();
		return Valeur.IsValid() && !Valeur->IsNull() ? Valeur : TSharedPtr<FJsonValue>();
	}
}

bool ChampPresent(const ReponsePont& Reponse, const FString& Cle)
{
	return ValeurChamp(Reponse, Cle).IsValid();
}

FString TexteChamp(const ReponsePont& Reponse, const FString& Cle, const FString& Defaut)
{
	const TSharedPtr<FJsonValue> Valeur = ValeurChamp(Reponse, Cle);
	if (!Valeur.IsValid())
	{
		return Defaut;
	}
	switch (Valeur->Type)
	{
	case EJson::Number:
		return TexteNombre(Valeur->AsNumber());
	case EJson::Boolean:
		// The same French words in every interface language.
		return Valeur->AsBool() ? TEXT("oui") : TEXT("non");
	case EJson::String:
		return Valeur->AsString();
	default:
		return FString();
	}
}

double NombreChamp(const ReponsePont& Reponse, const FString& Cle, double Defaut)
{
	double Nombre = 0.0;
	// NaN is no number at all: it counts as missing.
	if (Reponse.IsValid() && Reponse->TryGetNumberField(Cle, Nombre) && !FMath::IsNaN(Nombre))
	{
		return Nombre;
	}
	return Defaut;
}

namespace
{
	template <typename TEntier>
	TEntier Borner(double Nombre, TEntier Defaut)
	{
		if (FMath::IsNaN(Nombre))
		{
			return Defaut;
		}
		// The largest value is compared as the next power of two, which a double holds exactly.
		constexpr double Minimum = static_cast<double>(std::numeric_limits<TEntier>::min());
		constexpr double Limite = -Minimum;
		if (Nombre <= Minimum)
		{
			return std::numeric_limits<TEntier>::min();
		}
		if (Nombre >= Limite)
		{
			return std::numeric_limits<TEntier>::max();
		}
		return static_cast<TEntier>(Nombre);
	}
}

int32 EntierBorne(double Nombre, int32 Defaut)
{
	return Borner<int32>(Nombre, Defaut);
}

int64 Entier64Borne(double Nombre, int64 Defaut)
{
	return Borner<int64>(Nombre, Defaut);
}

int32 EntierChamp(const ReponsePont& Reponse, const FString& Cle, int32 Defaut)
{
	double Nombre = 0.0;
	if (Reponse.IsValid() && Reponse->TryGetNumberField(Cle, Nombre))
	{
		return EntierBorne(Nombre, Defaut);
	}
	return Defaut;
}

TArray<TSharedPtr<FJsonObject>> ObjetsDuTableau(const ReponsePont& Reponse, const FString& Cle)
{
	TArray<TSharedPtr<FJsonObject>> Objets;
	const TArray<TSharedPtr<FJsonValue>>* Tableau = nullptr;
	if (Reponse.IsValid() && Reponse->TryGetArrayField(Cle, Tableau))
	{
		Objets.Reserve(Tableau->Num());
		for (const TSharedPtr<FJsonValue>& Valeur : *Tableau)
		{
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			if (Valeur.IsValid() && Valeur->TryGetObject(Objet))
			{
				Objets.Add(*Objet);
			}
		}
	}
	return Objets;
}

FString JsonVersTexte(const ReponsePont& Reponse)
{
	FString Texte;
	if (Reponse.IsValid())
	{
		const TSharedRef<TJsonWriter<>> Ecrivain = TJsonWriterFactory<>::Create(&Texte);
		FJsonSerializer::Serialize(Reponse.ToSharedRef(), Ecrivain);
	}
	return Texte;
}
