/*
 * Builds the small grey note saying that local rendering through Movie Render Queue's own Render
 * (Local) button needs no account; it reads no reply and calls nothing.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireNoteRenduLocal()
{
	const FString Note = TexteLangue(
		TEXT("Le rendu local reste disponible sans compte : le bouton habituel « Render (Local) » de Movie Render Queue."),
		TEXT("Local rendering stays available without an account: the usual « Render (Local) » button of Movie Render Queue."),
		TEXT("El render local sigue disponible sin cuenta: el botón habitual «Render (Local)» de Movie Render Queue."),
		TEXT("Lokales Rendering bleibt ohne Konto verfügbar: die gewohnte Schaltfläche „Render (Local)“ der Movie Render Queue."),
		TEXT("ローカルでのレンダリングはアカウントなしで引き続き使えます。Movie Render Queue のいつもの「Render (Local)」ボタンです。"),
		TEXT("无需账户也可继续本地渲染：即 Movie Render Queue 中常用的“Render (Local)”按钮。"),
		TEXT("로컬 렌더링은 계정 없이도 계속 사용할 수 있습니다. Movie Render Queue의 기존 “Render (Local)” 버튼을 사용하세요."));
	// Size 9 in the secondary colour, the same style as the empty-list hint in the jobs column.
	return BlocTexte(Note, 9, CouleurSecondaire, false);
}
