/*
 * Writes a JSON tree as tokens to a FTokenWriter without recursion, so nesting depth grows a heap
 * vector rather than the call stack. Each entry point builds a FTreeWriter, opens the root with
 * OpenObject, OpenArray or Open, and then calls Run. Open writes a scalar at once or pushes a
 * frame for a container. Run repeatedly takes the next field or element of the top frame and opens
 * it, then pops the frame with its end token once it is exhausted. Frames hold pointers and
 * iterators into the tree, so the tree must stay unchanged until Run returns.
 */
#include "Serialization/JsonSerializer.h"

#include <vector>

namespace JsonSerializerPrivate
{
	namespace
	{
		using FValueArray = TArray<TSharedPtr<FJsonValue>>;
		using FFieldIterator = decltype(std::declval<const FJsonObject&>().Values.begin());

		// Walks a tree with a stack of open objects and arrays instead of recursion.
		class FTreeWriter
		{
		public:
			explicit FTreeWriter(JsonWriterPrivate::FTokenWriter& InWriter) : Writer(InWriter) {}

			void OpenObject(const FStringView* Identifier, const FJsonObject& Object)
			{
				// With an identifier, the start token is written as a named field of the enclosing
				// object; without one, it is written as an array element or the root.
				Identifier ? Writer.WriteObjectStart(*Identifier) : Writer.WriteObjectStart();
				FFrame Frame;
				Frame.Object = &Object;
				// The frame keeps its place in Values, so fields are written in the map's
				// iteration order.
				Frame.Field = Object.Values.begin();
				Frames.push_back(Frame);
			}

			void OpenArray(const FStringView* Identifier, const FValueArray& Array)
			{
				Identifier ? Writer.WriteArrayStart(*Identifier) : Writer.WriteArrayStart();
				FFrame Frame;
				Frame.Array = &Array;
				Frames.push_back(Frame);
			}

			// Writes a scalar whole, or opens a container for Run to fill. A missing value is null.
			void Open(const FStringView* Identifier, const TSharedPtr<FJsonValue>& Value)
			{
				const FValueArray* Array = nullptr;
				const TSharedPtr<FJsonObject>* Object = nullptr;
				const FJsonValue* Item = Value.Get();
				if (Item && Item->Type == EJson::String)
				{
					Identifier ? Writer.WriteValue(*Identifier, Item->AsString()) : Writer.WriteValue(Item->AsString());
				}
				else if (Item && Item->Type == EJson::Number)
				{
					Identifier ? Writer.WriteValue(*Identifier, Item->AsNumber()) : Writer.WriteValue(Item->AsNumber());
				}
				else if (Item && Item->Type == EJson::Boolean)
				{
					Identifier ? Writer.WriteValue(*Identifier, Item->AsBool()) : Writer.WriteValue(Item->AsBool());
				}
				else if (Item && Item->TryGetArray(Array))
				{
					OpenArray(Identifier, *Array);
				}
				else if (Item && Item->TryGetObject(Object) && Object->IsValid())
				{
					OpenObject(Identifier, **Object);
				}
				else
				{
					Identifier ? Writer.WriteNull(*Identifier) : Writer.WriteNull();
				}
			}

			void Run()
			{
				while (!Frames.empty())
				{
					FFrame& Top = Frames.back();
					if (Top.Object)
					{
						if (Top.Field == Top.Object->Values.end())
						{
							Frames.pop_back();
							Writer.WriteObjectEnd();
							continue;
						}
						// Field refers into the object's map, not into Frames, so it stays valid
						// if Open reallocates the vector.
						const auto& Field = *Top.Field;
						++Top.Field;
						const FStringView Name = Field.Key.ToView();
						Open(&Name, Field.Value); // may grow Frames: Top is not used after this
					}
					else
					{
						// Next counts the elements already written: for a two-element array it
						// goes 0, 1, 2, and the end token is written at 2.
						if (Top.Next == Top.Array->Num())
						{
							Frames.pop_back();
							Writer.WriteArrayEnd();
							continue;
						}
						const TSharedPtr<FJsonValue>& Item = (*Top.Array)[Top.Next];
						++Top.Next;
						Open(nullptr, Item);
					}
				}
			}

		private:
			struct FFrame
			{
				// A non-null Object marks an object frame, which uses Field; otherwise Array and
				// Next are used.
				const FJsonObject* Object = nullptr;
				FFieldIterator Field{};
				const FValueArray* Array = nullptr;
				int32 Next = 0;
			};

			JsonWriterPrivate::FTokenWriter& Writer;
			std::vector<FFrame> Frames;
		};
	}

	void WriteObject(const FJsonObject& Object, JsonWriterPrivate::FTokenWriter& Writer)
	{
		FTreeWriter Tree(Writer);
		Tree.OpenObject(nullptr, Object);
		Tree.Run();
	}

	void WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, JsonWriterPrivate::FTokenWriter& Writer)
	{
		FTreeWriter Tree(Writer);
		Tree.OpenArray(nullptr, Array);
		Tree.Run();
	}

	void WriteValue(const TSharedPtr<FJsonValue>& Value, const FStringView* Identifier, JsonWriterPrivate::FTokenWriter& Writer)
	{
		FTreeWriter Tree(Writer);
		// For a scalar, Open leaves Frames empty, so Run returns at once.
		Tree.Open(Identifier, Value);
		Tree.Run();
	}
}
