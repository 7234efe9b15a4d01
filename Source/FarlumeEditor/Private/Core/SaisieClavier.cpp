#include "Core/SaisieClavier.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWidget.h"

namespace
{
	// The engine gives the focus to the editable text inside a text box; either may hold it.
	bool EstZoneDeTexte(const SWidget& Widget)
	{
		static const FName Types[] = {
			FName(TEXT("SEditableText")), FName(TEXT("SMultiLineEditableText")),
			FName(TEXT("SEditableTextBox")), FName(TEXT("SMultiLineEditableTextBox"))};
		for (const FName& Type : Types)
		{
			if (Widget.GetType() == Type)
			{
				return true;
			}
		}
		return false;
	}
}

bool SaisieEnCours(const TSharedPtr<SWidget>& Zone)
{
	if (!Zone.IsValid() || !FSlateApplication::IsInitialized() || !Zone->HasFocusedDescendants())
	{
		return false;
	}
	const TSharedPtr<SWidget> Focus = FSlateApplication::Get().GetKeyboardFocusedWidget();
	return Focus.IsValid() && EstZoneDeTexte(*Focus);
}
