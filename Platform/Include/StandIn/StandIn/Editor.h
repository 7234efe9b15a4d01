#pragma once

#include "CoreMinimal.h"

class UWorld;

// Controls of the stand-in editor's engine object, for the host and for tests.
namespace FStandInEditor
{
	// Makes the editor engine object (GEditor) when there is none.
	void Start();
	// Destroys it: GEditor becomes null. The worlds stay as they are.
	void Stop();
	// The world of the editor's world context (null for none). Needs Start.
	void SetEditorWorld(UWorld* World);
	UWorld* GetEditorWorld();
}
