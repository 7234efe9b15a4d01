/*
 * Builds the teacher's class card from the window's education reply and handles its two actions.
 * Each item of the reply's classes array becomes a row whose button is bound to FermerClasse with
 * that class's code. Below the rows, three text boxes are kept as window fields, and CreerClasse
 * reads them only when it is clicked. Both actions turn the input into a Python call text that is
 * handed to ActionScolaire. Typed counts are read leniently and pulled into fixed ranges instead
 * of being rejected.
 */
#include "Account/CartesCompte.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

#include <cwctype>
#include <limits>

namespace
{
	// Upper bounds for a new class, the same limits the tooltips announce: weeks run from 1 to 52
	// and students from 1 to 200.
	constexpr int32 SemainesMax = 52;
	constexpr int32 ElevesMax = 200;

	/**
	 * A typed count read the way the C library's wide _wtoi reads it: leading white space, an
	 * optional sign, then the decimal digits up to the first other character; no number gives 0,
	 * and a number beyond the integer's range its nearest end, however many digits it has.
	 */
	int32 LireEntierSaisi(const FString& Texte)
	{
		// One past int32's largest value, so "-2147483648" still reads exactly as the smallest
		// int32. Capping at each step also keeps a long run of digits from overflowing the int64.
		const int64 Plafond = static_cast<int64>(std::numeric_limits<int32>::max()) + 1;
		int32 Index = 0;
		while (Index < Texte.Len() && std::iswspace(static_cast<std::wint_t>(Texte[Index])))
		{
			++Index;
		}
		bool bNegatif = false;
		// Only one sign is taken, so "+-5" stops at the second sign and reads 0.
		if (Index < Texte.Len() && (Texte[Index] == TEXT('+') || Texte[Index] == TEXT('-')))
		{
			bNegatif = Texte[Index] == TEXT('-');
			++Index;
		}
		int64 Valeur = 0;
		for (; Index < Texte.Len() && Texte[Index] >= TEXT('0') && Texte[Index] <= TEXT('9'); ++Index)
		{
			// For example, "  42abc" skips the spaces, reads 4 then 42, and stops at 'a'.
			// "99999999999" stays at 2147483648 and is then clamped to 2147483647.
			Valeur = FMath::Min(Valeur * 10 + (Texte[Index] - TEXT('0')), Plafond);
		}
		return static_cast<int32>(FMath::Clamp<int64>(bNegatif ? -Valeur : Valeur, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	// Reads a text box as a count between 1 and Maximum. A missing box, an empty text or a
	// non-number reads as 0 and so becomes 1, while "300" with Maximum 200 becomes 200.
	int32 LireNombreBorne(const TSharedPtr<SEditableTextBox>& Champ, int32 Maximum)
	{
		const FString Saisi = Champ.IsValid() ? Champ->GetText().ToString() : FString();
		return FMath::Clamp(LireEntierSaisi(Saisi), 1, Maximum);
	}

	// One class of the teacher: its line, and "Close" while it is open.
	TSharedRef<SWidget> LigneClasse(SFarlumeFenetre& Fenetre, const ReponsePont& Classe)
	{
		// clang-format off
		bool bOuverte = false;
		// If the field is missing, the class is shown as closed.
		Classe->TryGetBoolField(TEXT("actif"), bOuverte);
		// An open class's button reads "Close" and a closed one's reads "Closed"; a closed class's
		// text is also drawn in the secondary colour.
		const FString Libelle = bOuverte
			? TexteLangue(TEXT("Fermer"), TEXT("Close"), TEXT("Cerrar"), TEXT("Schließen"), TEXT("終了"), TEXT("关闭"), TEXT("닫기"))
			: TexteLangue(TEXT("Fermée"), TEXT("Closed"), TEXT("Cerrada"), TEXT("Geschlossen"), TEXT("終了済み"), TEXT("已关闭"), TEXT("닫힘"));

		return SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				BlocTexte(TexteChamp(Classe, TEXT("texte"), TEXT("—")), 10, bOuverte ? CouleurTexte : CouleurSecondaire, false)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonAction(Libelle, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::FermerClasse, TexteChamp(Classe, TEXT("code"), TEXT("—"))),
					EStyleBouton::Defaut, FMargin(10.0f, 4.0f, 10.0f, 4.0f), bOuverte)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireCarteClasses(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString Titre = TexteLangue(
		TEXT("Mes classes — donnez le code à vos élèves (adresse du même établissement)"),
		TEXT("My classes — give the code to your students (same school address)"),
		TEXT("Mis clases — dé el código a sus estudiantes (misma dirección del centro)"),
		TEXT("Meine Kurse — geben Sie den Code an Ihre Studierenden weiter (gleiche Hochschuladresse)"),
		TEXT("マイクラス — 学生にコードを伝えてください（同じ学校のアドレス）"),
		TEXT("我的班级 — 将代码发给您的学生（同一学校邮箱）"),
		TEXT("담당 클래스 — 학생에게 코드를 알려 주세요(같은 학교의 이메일 주소)"));
	const FString AucuneClasse = TexteLangue(
		TEXT("Aucune classe pour l'instant."), TEXT("No class yet."), TEXT("Aún no hay clases."), TEXT("Noch keine Kurse."),
		TEXT("クラスはまだありません。"), TEXT("暂无班级。"), TEXT("아직 클래스가 없습니다."));
	const FString IndiceNom = TexteLangue(
		TEXT("nom de la classe"), TEXT("class name"), TEXT("nombre de la clase"), TEXT("Kursname"),
		TEXT("クラス名"), TEXT("班级名称"), TEXT("클래스 이름"));
	const FString InfoSemaines = TexteLangue(
		TEXT("durée en semaines (52 au plus)"), TEXT("length in weeks (52 at most)"), TEXT("duración en semanas (52 como máximo)"),
		TEXT("Dauer in Wochen (höchstens 52)"), TEXT("期間（週、最大 52）"), TEXT("时长（周，最多 52）"), TEXT("기간(주, 최대 52)"));
	const FString InfoEleves = TexteLangue(
		TEXT("nombre d'élèves au plus (200 au plus)"), TEXT("maximum number of students (200 at most)"),
		TEXT("número máximo de estudiantes (200 como máximo)"), TEXT("Höchstzahl an Studierenden (höchstens 200)"),
		TEXT("最大学生数（最大 200）"), TEXT("学生人数上限（最多 200）"), TEXT("최대 학생 수(최대 200)"));
	const FString Creer = TexteLangue(
		TEXT("Créer la classe"), TEXT("Create the class"), TEXT("Crear la clase"), TEXT("Kurs anlegen"),
		TEXT("クラスを作成"), TEXT("创建班级"), TEXT("클래스 만들기"));
	const FString Legende = TexteLangue(
		TEXT("Nom · durée en semaines · élèves au plus"), TEXT("Name · length in weeks · maximum students"),
		TEXT("Nombre · duración en semanas · estudiantes como máximo"), TEXT("Name · Dauer in Wochen · max. Studierende"),
		TEXT("名前 · 期間（週） · 最大学生数"), TEXT("名称 · 时长（周） · 学生上限"), TEXT("이름 · 기간(주) · 최대 학생 수"));

	const TSharedRef<SVerticalBox> Classes = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			TitreCarte(Titre)
		];

	const TArray<TSharedPtr<FJsonValue>>* Liste = nullptr;
	// A missing classes field, a field that is not an array, and an empty array all lead to the
	// "No class yet." line.
	if (Fenetre.ReponseScolaire->TryGetArrayField(TEXT("classes"), Liste) && Liste->Num() > 0)
	{
		for (const TSharedPtr<FJsonValue>& Element : *Liste)
		{
			// An item that is not an object shows as a class without text or code, closed.
			const TSharedPtr<FJsonObject>* Objet = nullptr;
			ReponsePont Classe = MakeShared<FJsonObject>();
			// This check covers a null element and an object value that holds no object.
			if (Element.IsValid() && Element->TryGetObject(Objet) && Objet->IsValid())
			{
				Classe = *Objet;
			}
			Classes->AddSlot()
			.AutoHeight()
			.Padding(0.0f, 2.0f, 0.0f, 2.0f)
			[
				LigneClasse(Fenetre, Classe)
			];
		}
	}
	else
	{
		Classes->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 4.0f)
		[
			BlocTexte(AucuneClasse, 9, CouleurSecondaire, false)
		];
	}

	// The three boxes are assigned to window fields so that CreerClasse can read them later. Each
	// rebuild of the card creates new boxes, so the counts go back to 16 and 40 and the name is
	// emptied.
	Classes->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 6.0f, 0.0f, 0.0f)
	[
		LigneSaisie({
			{SAssignNew(Fenetre.ChampNomClasse, SEditableTextBox).HintText(FText::FromString(IndiceNom)), 0.5f},
			{SAssignNew(Fenetre.ChampSemainesClasse, SEditableTextBox)
				.Text(FText::FromString(TEXT("16")))
				.ToolTipText(FText::FromString(InfoSemaines)), 0.15f},
			{SAssignNew(Fenetre.ChampElevesClasse, SEditableTextBox)
				.Text(FText::FromString(TEXT("40")))
				.ToolTipText(FText::FromString(InfoEleves)), 0.15f},
			{BoutonAction(Creer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::CreerClasse), EStyleBouton::Principal)}})
	];

	Classes->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 2.0f, 0.0f, 0.0f)
	[
		BlocTexte(Legende, 9, CouleurSecondaire, false)
	];

	return Carte(Classes, CouleurCadre);
	// clang-format on
}

FReply SFarlumeFenetre::CreerClasse()
{
	// Numbers out of their range are brought back into it, never refused.
	ActionScolaire(FString::Printf(TEXT("creer_classe('%s', %d, %d)"), *ArgumentSaisi(ChampNomClasse),
		LireNombreBorne(ChampSemainesClasse, SemainesMax), LireNombreBorne(ChampElevesClasse, ElevesMax)));
	return FReply::Handled();
}

FReply SFarlumeFenetre::FermerClasse(FString Code)
{
	// The code exactly as the card received it, untrimmed.
	ActionScolaire(FString::Printf(TEXT("fermer_classe('%s')"), *EncoderArgument(Code)));
	return FReply::Handled();
}
