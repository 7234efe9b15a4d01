/*
 * Builds the automatic-retrieval check box, labelled in seven languages. Its starting state is the
 * flag the page read from the back end's options.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

// Fenetre must be owned by a shared pointer, since CreateSP binds to it. The new state Slate
// passes on a change goes to BasculerAutoRecup. That handler rebuilds the page, which then sets
// the box from the back end's new reply rather than from the click.
TSharedRef<SWidget> ConstruireCaseAutoRecup(SFarlumeFenetre& Fenetre, bool bAutoRecup)
{
	// clang-format off
	// The setting lives in the back end: the box shows what it reported and a click toggles it there.
	return SNew(SCheckBox)
		.IsChecked(bAutoRecup ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
		.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerAutoRecup))
		[
			BlocTexte(
				TexteLangue(
					TEXT("Récupérer et vérifier automatiquement les images à la fin, même si Unreal est fermé, et me prévenir (Unreal + Windows)"),
					TEXT("Automatically retrieve and verify the frames at the end, even if Unreal is closed, and notify me (Unreal + Windows)"),
					TEXT("Descargar y verificar automáticamente los fotogramas al final, aunque Unreal esté cerrado, y avisarme (Unreal + Windows)"),
					TEXT("Bilder am Ende automatisch abrufen und prüfen, auch wenn Unreal geschlossen ist, und mich benachrichtigen (Unreal + Windows)"),
					TEXT("Unreal を閉じていても、終了時にフレームを自動で受け取って検証し、通知する（Unreal + Windows）"),
					TEXT("结束时自动取回并校验帧（即使 Unreal 已关闭），并通知我（Unreal + Windows）"),
					TEXT("완료 시 Unreal이 닫혀 있어도 프레임을 자동으로 받아 검증하고 알림(Unreal + Windows)")),
				10, CouleurTexte, false)
		];
	// clang-format on
}
