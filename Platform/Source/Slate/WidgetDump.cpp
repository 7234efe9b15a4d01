/*
 * Builds a tree of dump nodes that mirrors a widget tree. Each node records the widget's cached
 * geometry, visibility and inherited enabled state, and then the widget adds its own details.
 * DumpWidgetTree starts from the root, passing the root's last displayed frame.
 */
#include "StandIn/WidgetDump.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWidget.h"

namespace
{
	void DumpInto(SWidget& Widget, bool bParentEnabled, uint64 Frame, bool bOnlyDisplayed, FWidgetDumpNode& Node)
	{
		const FGeometry& Geometry = Widget.GetCachedGeometry();
		Node.Type = Widget.GetTypeAsString();
		Node.X = Geometry.GetAbsolutePosition().X;
		Node.Y = Geometry.GetAbsolutePosition().Y;
		Node.Width = Geometry.GetLocalSize().X;
		Node.Height = Geometry.GetLocalSize().Y;
		// A frame of 0 skips the displayed-frame check.
		Node.bVisible = Widget.GetCachedVisibility().IsVisible() && (Frame == 0 || Widget.WasDisplayedInFrame(Frame));
		Node.bEnabled = bParentEnabled && Widget.IsCachedEnabled();
		Widget.DescribeForDump(Node);

		auto AddChild = [&](SWidget& Child) {
			// Collapsed children are left out only when dumping the displayed tree; otherwise
			// every child from GetChildren is dumped.
			if (bOnlyDisplayed && Child.GetCachedVisibility() == EVisibility::Collapsed)
			{
				return;
			}
			FWidgetDumpNode& ChildNode = Node.Children.Emplace_GetRef();
			DumpInto(Child, Node.bEnabled, Frame, bOnlyDisplayed, ChildNode);
		};
		if (bOnlyDisplayed)
		{
			Widget.ForEachDisplayedChild(AddChild);
		}
		else
		{
			FChildren* Children = Widget.GetChildren();
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				AddChild(Children->GetChildAt(Index).Get());
			}
		}
	}
}

FWidgetDumpNode DumpWidgetTree(const TSharedRef<SWidget>& Root, bool bOnlyDisplayed)
{
	FWidgetDumpNode Node;
	DumpInto(Root.Get(), true, Root->GetLastDisplayedFrame(), bOnlyDisplayed, Node);
	return Node;
}
