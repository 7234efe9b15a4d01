#pragma once

#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"

struct FSlateBrush;

// What an editor toast shows and how long it lives.
struct FNotificationInfo
{
	FNotificationInfo(const FText& InText) : Text(InText) {}

	// The main text and the smaller text under it.
	TAttribute<FText> Text;
	TAttribute<FText> SubText;
	// A link under the texts: clicking it runs the delegate.
	FSimpleDelegate Hyperlink;
	TAttribute<FText> HyperlinkText;
	const FSlateBrush* Image = nullptr;
	float FadeInDuration = 0.5f;
	float FadeOutDuration = 2.0f;
	// Seconds the toast stays once shown, before it fades out.
	float ExpireDuration = 1.0f;
	bool bUseThrobber = true;
	// Whether the success and failure completion states show their icon.
	bool bUseSuccessFailIcons = true;
	bool bUseLargeFont = true;
	TOptional<float> WidthOverride = 320.0f;
	// The toast fades out by itself after its expire duration.
	bool bFireAndForget = true;
	bool bAllowThrottleWhenFrameRateIsLow = true;
};

// A toast shown by the notification manager.
class SNotificationItem : public SCompoundWidget
{
public:
	enum ECompletionState
	{
		CS_None,
		CS_Pending,
		CS_Success,
		CS_Fail,
	};

	virtual void SetText(const TAttribute<FText>& InText) = 0;
	virtual void SetSubText(const TAttribute<FText>& InSubText) = 0;
	virtual void SetHyperlink(const FSimpleDelegate& InHyperlink, const TAttribute<FText>& InHyperlinkText = TAttribute<FText>()) = 0;
	virtual void SetExpireDuration(float InExpireDuration) = 0;
	virtual void SetFadeInDuration(float InFadeInDuration) = 0;
	virtual void SetFadeOutDuration(float InFadeOutDuration) = 0;
	virtual ECompletionState GetCompletionState() const = 0;
	virtual void SetCompletionState(ECompletionState State) = 0;
	// Fades out once the expire duration has passed from now.
	virtual void ExpireAndFadeout() = 0;
	// Starts fading out now.
	virtual void Fadeout() = 0;
	virtual void Pulse(const FLinearColor& GlowColor) = 0;
};
