#pragma once

#include "Widgets/SCompoundWidget.h"

enum ETabRole : uint8
{
	MajorTab,
	PanelTab,
	NomadTab,
	DocumentTab,
	NumRoles,
};

class SWindow;

// A tab's content with its label and role. The tab manager decides where a tab is shown (a
// tab well in a window, or a window of its own); the tab itself only holds its content.
class SDockTab : public SCompoundWidget
{
public:
	DECLARE_DELEGATE_OneParam(FOnTabClosedCallback, TSharedRef<SDockTab>);
	DECLARE_DELEGATE_OneParam(FOnTabActivatedCallback, TSharedRef<SDockTab>);
	DECLARE_DELEGATE_RetVal(bool, FCanCloseTab);
	DECLARE_DELEGATE_OneParam(FOnCloseRequested, const TSharedRef<SDockTab>&);

	SLATE_BEGIN_ARGS(SDockTab) : _Content(), _ContentPadding(FMargin(0.0f)), _TabRole(ETabRole::PanelTab), _Label(), _ShouldAutosize(false) {}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(ETabRole, TabRole)
		SLATE_ATTRIBUTE(FText, Label)
		SLATE_ARGUMENT(bool, ShouldAutosize)
		SLATE_EVENT(FOnTabClosedCallback, OnTabClosed)
		SLATE_EVENT(FOnTabActivatedCallback, OnTabActivated)
		SLATE_EVENT(FCanCloseTab, OnCanCloseTab)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot[InContent]; }
	FText GetTabLabel() const { return Label.Get(FText::GetEmpty()); }
	void SetLabel(const TAttribute<FText>& InLabel)
	{
		Label = InLabel;
		Invalidate(EInvalidateWidgetReason::Paint);
	}
	ETabRole GetTabRole() const { return TabRole; }
	ETabRole GetVisualTabRole() const { return TabRole; }
	void SetTabToolTipWidget(TSharedPtr<SWidget> InToolTipWidget) {}
	void SetOnTabClosed(const FOnTabClosedCallback& InDelegate) { OnTabClosed = InDelegate; }
	void SetOnTabActivated(const FOnTabActivatedCallback& InDelegate) { OnTabActivated = InDelegate; }
	void SetCanCloseTab(const FCanCloseTab& InDelegate) { OnCanCloseTab = InDelegate; }
	bool IsForeground() const { return true; }
	// The window that shows the tab, once the tab manager placed it.
	TSharedPtr<SWindow> GetParentWindow() const;
	// Asks to close: when the tab may close, the tab manager's close handler runs (or, without
	// one, the closed callback directly). Returns whether the tab closed.
	bool RequestCloseTab();
	// Runs the closed callback; the tab manager calls it once the tab is gone from view.
	void NotifyTabClosed();
	void ActivateInParent(int32 Reason = 0) { OnTabActivated.ExecuteIfBound(SharedThis(this)); }

	// Set by the tab manager: what closing the tab does.
	void SetOnCloseRequested(const FOnCloseRequested& InHandler) { OnCloseRequested = InHandler; }

private:
	TAttribute<FText> Label;
	ETabRole TabRole = ETabRole::PanelTab;
	FOnTabClosedCallback OnTabClosed;
	FOnTabActivatedCallback OnTabActivated;
	FCanCloseTab OnCanCloseTab;
	FOnCloseRequested OnCloseRequested;
	bool bClosed = false;
};
