#pragma once

#include "Widgets/Notifications/SNotificationList.h"

// A toast: icon, texts and link, which fades in, stays and fades out on the editor's clock.
class SNotificationItemImpl : public SNotificationItem
{
public:
	SLATE_BEGIN_ARGS(SNotificationItemImpl)
		{}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const FNotificationInfo& InInfo);

	void SetText(const TAttribute<FText>& InText) override;
	void SetSubText(const TAttribute<FText>& InSubText) override;
	void SetHyperlink(const FSimpleDelegate& InHyperlink, const TAttribute<FText>& InHyperlinkText) override;
	void SetExpireDuration(float InExpireDuration) override;
	void SetFadeInDuration(float InFadeInDuration) override { Info.FadeInDuration = InFadeInDuration; }
	void SetFadeOutDuration(float InFadeOutDuration) override { Info.FadeOutDuration = InFadeOutDuration; }
	ECompletionState GetCompletionState() const override { return CompletionState; }
	void SetCompletionState(ECompletionState State) override;
	void ExpireAndFadeout() override;
	void Fadeout() override;
	void Pulse(const FLinearColor& GlowColor) override {}

	// Opacity at a time of the editor's clock; the toast is finished once it faded out.
	float OpacityAt(double Time) const;
	bool IsFinishedAt(double Time) const;

private:
	FText CompletionGlyph() const;
	FSlateColor CompletionColor() const;
	EVisibility CompletionVisibility() const;

	FNotificationInfo Info = FNotificationInfo(FText());
	ECompletionState CompletionState = CS_None;
	double ShownAt = 0.0;
	// When the fade-out starts; never while the toast is kept.
	double FadeOutStart = 0.0;
	bool bFadeOutScheduled = false;
};
