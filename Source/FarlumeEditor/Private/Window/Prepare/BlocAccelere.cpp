/*
 * Builds the faster-render box for the analysis column. It asks the Python back end through
 * AppelPython whether the option is offered, and if so, puts a check box beside a wrapped label.
 * The box keeps no state of its own: its checked state is read through the window's
 * EtatOptionAcceleree whenever Slate asks, and a click goes to the window's ChoisirAccelere, so
 * the window holds the choice.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireOffreAcceleree(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	// Asked at every build; the box itself shows this window's choice, never the back end's.
	const ReponsePont Offre = AppelPython(TEXT("accelere()"));
	// Stays false when the reply has no "offert" field or that field is not a boolean, so any such
	// reply hides the box.
	bool bOffert = false;
	Offre->TryGetBoolField(TEXT("offert"), bOffert);
	if (!bOffert)
	{
		// The null widget fills the slot with nothing, so the column shows no gap where the box
		// would be.
		return SNullWidget::NullWidget;
	}

	// The seven strings are the same label in seven languages, and TexteLangue returns one of
	// them; the wording promises no visible difference, matching the condition under which
	// "offert" is set.
	const FString Libelle = TexteLangue(
		TEXT("Rendu accéléré : moitié moins d'échantillons Path Tracer + débruiteur (proposé seulement si le benchmark sur vos images ne montre aucune différence visible)"),
		TEXT("Faster render: half the Path Tracer samples + denoiser (offered only if the benchmark on your frames shows no visible difference)"),
		TEXT("Render acelerado: la mitad de muestras del Path Tracer + denoiser (solo se ofrece si el benchmark con sus fotogramas no muestra diferencias visibles)"),
		TEXT("Schnelleres Rendering: halb so viele Path-Tracer-Samples + Denoiser (nur angeboten, wenn der Benchmark mit Ihren Bildern keinen sichtbaren Unterschied zeigt)"),
		TEXT("高速レンダリング：Path Tracer のサンプル数を半分にしてデノイザーを使用（このプロジェクトのフレームでのベンチマークで目に見える違いがない場合のみ）"),
		TEXT("加速渲染：Path Tracer 采样减半 + 降噪（仅当您帧上的基准测试显示无可见差异时提供）"),
		TEXT("빠른 렌더링: Path Tracer 샘플 절반 + 디노이저(이 프로젝트의 프레임으로 실행한 벤치마크에서 눈에 띄는 차이가 없을 때만 제공)"));

	// CreateSP binds the getter and the handler to the window through a weak shared reference, so
	// the window must be owned by a shared pointer when this is built.
	return SNew(SBox)
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Top)
			.Padding(FMargin(0.0f, 1.0f, 6.0f, 0.0f))
			[
				SNew(SCheckBox)
				.IsChecked(TAttribute<ECheckBoxState>::Create(TAttribute<ECheckBoxState>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::EtatOptionAcceleree)))
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirAccelere))
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			[
				BlocTexte(Libelle, 10, CouleurTexte, true)
			]
		];
	// clang-format on
}
