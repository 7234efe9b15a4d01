/*
 * Builds the local-render-time line of the quote and, when the remote render is faster, a green
 * time-saved line below it. Both values come from the window's kept ReponseDevis, and the block
 * collapses to the null widget when "temps_local_s" is missing or not positive.
 */
#include "Window/Quote/BlocsDevis.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	FString TexteTempsLocal(double Secondes)
	{
		const FString Duree = FormaterDuree(Secondes);
		return TexteLangueFormat(
			TEXT("Sur votre ordinateur : %s (mesuré sur vos rendus locaux)"),
			TEXT("On your computer: %s (measured on your local renders)"),
			TEXT("En su equipo: %s (medido en sus renders locales)"),
			TEXT("Auf Ihrem Computer: %s (an Ihren lokalen Renderings gemessen)"),
			TEXT("お使いのコンピューター：%s（ローカルレンダリングで計測）"),
			TEXT("在您的电脑上：%s（根据您的本地渲染测得）"),
			TEXT("이 컴퓨터: %s(로컬 렌더링에서 측정)"),
			*Duree);
	}

	FString TexteTempsGagne(double Local, double Distant)
	{
		const FString Duree = FormaterDuree(Local - Distant);
		return TexteLangueFormat(
			TEXT("Temps gagné : %s"),
			TEXT("Time saved: %s"),
			TEXT("Tiempo ahorrado: %s"),
			TEXT("Zeitersparnis: %s"),
			TEXT("短縮できる時間：%s"),
			TEXT("节省时间：%s"),
			TEXT("절약 시간: %s"),
			*Duree);
	}
}

TSharedRef<SWidget> ConstruireBlocTempsLocal(const SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const double Local = NombreChamp(Fenetre.ReponseDevis, TEXT("temps_local_s"), -1.0);
	// Catches the -1 default, zero, negative values and NaN alike.
	if (!(Local > 0.0))
	{
		return SNullWidget::NullWidget;
	}
	const double Distant = NombreChamp(Fenetre.ReponseDevis, TEXT("duree_distante_s"), 0.0);

	const TSharedRef<SVerticalBox> Bloc = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			BlocTexte(TexteTempsLocal(Local), 10, CouleurTexte, true)
		];

	// For example, Local 7200 and Distant 1800 show 5400 s saved. Because the line appears only
	// when the remote duration is known and shorter, the difference passed to FormaterDuree is
	// always positive.
	if (Distant > 0.0 && Local > Distant)
	{
		Bloc->AddSlot()
			.AutoHeight()
			.Padding(FMargin(0.0f, 2.0f, 0.0f, 0.0f))
			[
				BlocTexte(TexteTempsGagne(Local, Distant), 11, CouleurVert, true)
			];
	}
	return Bloc;
	// clang-format on
}
