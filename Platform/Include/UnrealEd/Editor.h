#pragma once

#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"

// The editor engine object; null when the process runs without an editor.
extern UEditorEngine* GEditor;
