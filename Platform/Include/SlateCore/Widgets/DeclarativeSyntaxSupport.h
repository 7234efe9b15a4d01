/*
 * Implements the declarative widget syntax with macros and templates. A widget's SLATE_BEGIN_ARGS
 * block defines a nested FArguments struct. Its setters, made by the SLATE_* macros, each store a
 * value, attribute, delegate, style pointer or slot and return the struct so calls chain. SNew and
 * SAssignNew expand to MakeTDecl, which makes a TSlateDecl holding the new widget and any required
 * constructor arguments. Its <<= operator takes the finished FArguments, runs SWidgetConstruct,
 * then the widget's own Construct, and returns the widget.
 */
#pragma once

#include "CoreMinimal.h"
#include "SlotBase.h"
#include "Styling/ISlateStyle.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// The declarative syntax: SNew(SButton).Text(...).OnClicked(this, &SMine::Clic)[ ...content... ]
// builds the arguments first, then `<<=` makes the widget and calls its Construct.

namespace SlateArgsPrivate
{
	// True for any class whose pointer can call AsShared, which is how BindMethod tells at compile
	// time whether to bind through a shared pointer.
	template <typename UserClass>
	concept CanShare = requires(UserClass* Object) { Object->AsShared(); };

	// Binds a method of an object: weakly when the object lives in a shared pointer.
	template <typename DelegateType, typename UserClass, typename MethodType, typename... VarTypes>
	DelegateType BindMethod(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		// Chosen at compile time from the class alone. In the raw branch the delegate keeps a
		// plain pointer, so the object must outlive every call through it. Vars are copied into
		// the delegate as extra call arguments.
		if constexpr (CanShare<UserClass>)
		{
			return DelegateType::CreateSP(Object, Method, Vars...);
		}
		else
		{
			return DelegateType::CreateRaw(Object, Method, Vars...);
		}
	}
}

// A widget argument that always holds a widget (the null widget until set).
struct TAlwaysValidWidget
{
	// Starting from the null widget means a slot argument left unset still hands Construct a valid
	// widget to attach.
	TAlwaysValidWidget() : Widget(SNullWidget::NullWidget) {}
	TSharedRef<SWidget> Widget;
};

// `.Content()[ widget ]` for a named slot.
template <typename DeclarationType>
struct NamedSlotProperty
{
	// Keeps references to the arguments struct and its slot member, so it must be used within the
	// same declaration expression as the FArguments it came from.
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent) : OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent) {}
	// Writes straight into the FArguments member, then returns the declaration so more setters can
	// follow, as in .Content()[W].Tag(T).
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

// Generates every setter for one attribute: a fixed or bound TAttribute, a lambda, a static
// function, a raw method, and a method on a pointer, shared ref or shared pointer. Each stores
// into _AttrName, replacing any earlier value, and returns Me() so the chain keeps the derived
// FArguments type. The plain-pointer overload goes through BindMethod, so .Visibility(this,
// &SMine::GetVis) inside a shareable widget binds through a shared pointer, while the _Raw form
// always binds raw.
#define SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(AttrType, AttrName)                                                                                              \
	WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute)                                                                                      \
	{                                                                                                                                                      \
		_##AttrName = InAttribute;                                                                                                                         \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename FunctorType, typename... VarTypes>                                                                                                  \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor, VarTypes... Vars)                                                                           \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(std::forward<FunctorType>(InFunctor), Vars...));            \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename... ArgTypes>                                                                                                                        \
	WidgetArgsType& AttrName##_Static(ArgTypes&&... Args)                                                                                                  \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(std::forward<ArgTypes>(Args)...));                          \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                                                               \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, MethodType InMethod, VarTypes... Vars)                                                         \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InMethod, Vars...));                             \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                                                               \
	WidgetArgsType& AttrName(UserClass* InUserObject, MethodType InMethod, VarTypes... Vars)                                                               \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(SlateArgsPrivate::BindMethod<typename TAttribute<AttrType>::FGetter>(InUserObject, InMethod, Vars...)); \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                                                               \
	WidgetArgsType& AttrName(const TSharedRef<UserClass>& InUserObject, MethodType InMethod, VarTypes... Vars)                                             \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InMethod, Vars...));                              \
		return this->Me();                                                                                                                                 \
	}                                                                                                                                                      \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                                                               \
	WidgetArgsType& AttrName(const TSharedPtr<UserClass>& InUserObject, MethodType InMethod, VarTypes... Vars)                                             \
	{                                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InMethod, Vars...));                              \
		return this->Me();                                                                                                                                 \
	}

// The arguments every widget takes.
struct FSlateBaseNamedArgs
{
	// Defaults apply when a declaration never calls the setter: enabled, visible, fully opaque,
	// clipping Inherit, not forced volatile.
	TAttribute<FText> _ToolTipText;
	TAttribute<TOptional<EMouseCursor::Type>> _Cursor;
	TAttribute<bool> _IsEnabled = true;
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	float _RenderOpacity = 1.0f;
	FName _Tag;
	EWidgetClipping _Clipping = EWidgetClipping::Inherit;
	bool _ForceVolatile = false;
};

// ArgumentsType is the derived FArguments, so each shared setter returns that type and a chain can
// go on to the widget's own setters, e.g. .Visibility(V).Tag(T).
template <typename ArgumentsType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef ArgumentsType WidgetArgsType;

	// The cast holds because SLATE_BEGIN_ARGS derives each FArguments from
	// TSlateBaseNamedArgs<FArguments>.
	WidgetArgsType& Me() { return static_cast<WidgetArgsType&>(*this); }

	SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(FText, ToolTipText)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(TOptional<EMouseCursor::Type>, Cursor)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(bool, IsEnabled)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(EVisibility, Visibility)

	WidgetArgsType& ToolTipText(const FString& InText)
	{
		// Converts the string once into a constant attribute, so the tooltip does not follow later
		// changes to the string.
		_ToolTipText = FText::FromString(InText);
		return Me();
	}
	WidgetArgsType& RenderOpacity(float InOpacity)
	{
		_RenderOpacity = InOpacity;
		return Me();
	}
	WidgetArgsType& Tag(const FName& InTag)
	{
		_Tag = InTag;
		return Me();
	}
	WidgetArgsType& Clipping(EWidgetClipping InClipping)
	{
		_Clipping = InClipping;
		return Me();
	}
	WidgetArgsType& ForceVolatile(bool bInForceVolatile)
	{
		_ForceVolatile = bInForceVolatile;
		return Me();
	}
	// Accepts and ignores any metadata, returning Me() so declarations that add metadata still
	// compile and chain.
	template <typename... MetaDataTypes>
	WidgetArgsType& AddMetaData(MetaDataTypes&&...) { return Me(); }
};

// Opens FArguments and ends on the head of its constructor, so the widget's header must follow
// with an initializer list or body. For example, SLATE_BEGIN_ARGS(SMine) : _Flag(true) {} comes
// first, then its SLATE_* lines, then SLATE_END_ARGS(), which supplies the closing brace and
// semicolon.
#define SLATE_BEGIN_ARGS(InWidgetType)                         \
public:                                                        \
	struct FArguments : public TSlateBaseNamedArgs<FArguments> \
	{                                                          \
		typedef FArguments WidgetArgsType;                     \
		typedef InWidgetType WidgetType;                       \
		FArguments()

// Same expansion as SLATE_BEGIN_ARGS.
#define SLATE_USER_ARGS(InWidgetType) SLATE_BEGIN_ARGS(InWidgetType)

#define SLATE_END_ARGS() \
	}                    \
	;

// The {} value-initializes the member, so an unset numeric argument is zero, a pointer null and a
// bool false; the setter takes its argument by value.
#define SLATE_ARGUMENT(ArgType, ArgName)   \
	ArgType _##ArgName{};                  \
	WidgetArgsType& ArgName(ArgType InArg) \
	{                                      \
		_##ArgName = InArg;                \
		return this->Me();                 \
	}

// Usage: SLATE_ARGUMENT_DEFAULT(bool, Flag) { true };
#define SLATE_ARGUMENT_DEFAULT(ArgType, ArgName) \
	WidgetArgsType& ArgName(ArgType InArg)       \
	{                                            \
		_##ArgName = InArg;                      \
		return this->Me();                       \
	}                                            \
	ArgType _##ArgName

// Pairs a TAttribute member with the full set of setters from SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS,
// so a value can be given as a constant or bound to a function called later.
#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName;       \
	SLATE_PRIVATE_ATTRIBUTE_FUNCTIONS(AttrType, AttrName)

// Stores a pointer to the style, never a copy, and stays null until set. The style-set overloads
// always yield a non-null pointer because GetWidgetStyle falls back to the type's GetDefault. The
// specifier is appended to the name, so ("Toolbar", ".Button") looks up "Toolbar.Button". The
// referenced style must outlive the widget's use of it.
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName)                                                                                      \
	const ArgType* _##ArgName = nullptr;                                                                                            \
	WidgetArgsType& ArgName(const ArgType* InArg)                                                                                   \
	{                                                                                                                               \
		_##ArgName = InArg;                                                                                                         \
		return this->Me();                                                                                                          \
	}                                                                                                                               \
	WidgetArgsType& ArgName(const ISlateStyle& InSlateStyle, const FSlateStyleName& StyleName, const ANSICHAR* Specifier = nullptr) \
	{                                                                                                                               \
		_##ArgName = &InSlateStyle.GetWidgetStyle<ArgType>(StyleName, Specifier);                                                   \
		return this->Me();                                                                                                          \
	}                                                                                                                               \
	WidgetArgsType& ArgName(const ISlateStyle* InSlateStyle, const FSlateStyleName& StyleName, const ANSICHAR* Specifier = nullptr) \
	{                                                                                                                               \
		_##ArgName = &InSlateStyle->GetWidgetStyle<ArgType>(StyleName, Specifier);                                                  \
		return this->Me();                                                                                                          \
	}

// Same family of overloads as for attributes, but storing the delegate itself; an event never set
// keeps a default-constructed, unbound delegate.
#define SLATE_EVENT(DelegateName, EventName)                                                                    \
	DelegateName _##EventName;                                                                                  \
	WidgetArgsType& EventName(const DelegateName& InDelegate)                                                   \
	{                                                                                                           \
		_##EventName = InDelegate;                                                                              \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename FunctorType, typename... VarTypes>                                                       \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes... Vars)                               \
	{                                                                                                           \
		_##EventName = DelegateName::CreateLambda(std::forward<FunctorType>(InFunctor), Vars...);               \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename... ArgTypes>                                                                             \
	WidgetArgsType& EventName##_Static(ArgTypes&&... Args)                                                      \
	{                                                                                                           \
		_##EventName = DelegateName::CreateStatic(std::forward<ArgTypes>(Args)...);                             \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                    \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, MethodType InMethod, VarTypes... Vars)             \
	{                                                                                                           \
		_##EventName = DelegateName::CreateRaw(InUserObject, InMethod, Vars...);                                \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                    \
	WidgetArgsType& EventName(UserClass* InUserObject, MethodType InMethod, VarTypes... Vars)                   \
	{                                                                                                           \
		_##EventName = SlateArgsPrivate::BindMethod<DelegateName>(InUserObject, InMethod, Vars...);             \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                    \
	WidgetArgsType& EventName(const TSharedRef<UserClass>& InUserObject, MethodType InMethod, VarTypes... Vars) \
	{                                                                                                           \
		_##EventName = DelegateName::CreateSP(InUserObject, InMethod, Vars...);                                 \
		return this->Me();                                                                                      \
	}                                                                                                           \
	template <typename UserClass, typename MethodType, typename... VarTypes>                                    \
	WidgetArgsType& EventName(const TSharedPtr<UserClass>& InUserObject, MethodType InMethod, VarTypes... Vars) \
	{                                                                                                           \
		_##EventName = DelegateName::CreateSP(InUserObject, InMethod, Vars...);                                 \
		return this->Me();                                                                                      \
	}

// Declares the content member plus an accessor that wraps it with *this, giving the
// .SlotName()[Widget] form. DeclarationType must be the FArguments type, or a base of it, for
// *this to bind.
#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	TAlwaysValidWidget _##SlotName;                 \
	NamedSlotProperty<DeclarationType> SlotName() { return NamedSlotProperty<DeclarationType>(*this, _##SlotName); }

// Adds operator[] on the arguments themselves, so SNew(SMine)[Child] fills this slot without
// naming it; a second default slot in the same FArguments would declare a clashing operator[].
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)               \
	SLATE_NAMED_SLOT(DeclarationType, SlotName)                     \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{                                                               \
		_##SlotName.Widget = InChild;                               \
		return static_cast<DeclarationType&>(*this);                \
	}

namespace SlateDeclarationPrivate
{
	// Most declared panels have a handful of slots: room for them at the first one, rather
	// than growing one slot at a time.
	template <typename SlotArrayType>
	void ReserveSlots(SlotArrayType& Slots)
	{
		// Example: the first add into an empty array reserves 4, the next three use that room, and
		// the fifth grows the array as usual.
		if (Slots.Num() == 0)
		{
			Slots.Reserve(4);
		}
	}
}

// `+ SVerticalBox::Slot()...` adds a slot to a panel's arguments.
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName)             \
	TArray<SlotType> _##SlotName;                           \
	WidgetArgsType& operator+(SlotType& SlotToAdd)          \
	{                                                       \
		SlateDeclarationPrivate::ReserveSlots(_##SlotName); \
		_##SlotName.Add(SlotToAdd);                         \
		return this->Me();                                  \
	}                                                       \
	WidgetArgsType& operator+(SlotType&& SlotToAdd)         \
	{                                                       \
		SlateDeclarationPrivate::ReserveSlots(_##SlotName); \
		_##SlotName.Add(std::move(SlotToAdd));              \
		return this->Me();                                  \
	}

// Fixes the member name to _Slots. operator+ copies an lvalue slot and moves a temporary such as
// SVerticalBox::Slot(). The stored slots have no owner yet, so setting padding or content on them
// invalidates nothing.
#define SLATE_SUPPORTS_SLOT(SlotType) SLATE_SLOT_ARGUMENT(SlotType, Slots)

// Makes the widget, lets SAssignNew expose it, then constructs it from its arguments.
template <typename WidgetType, typename RequiredArgsTuple>
class TSlateDecl
{
public:
	// Makes the widget with make_shared at once, before the arguments are applied to it, and
	// records its type name, file and line; the required arguments are moved into the stored
	// tuple.
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 InLine, RequiredArgsTuple&& InRequiredArgs)
		: Widget(std::make_shared<WidgetType>()), RequiredArgs(std::move(InRequiredArgs))
	{
		Widget->SetDebugInfo(InType, InFile, InLine);
	}

	// Usable only on the temporary declaration (rvalue). Assigns the widget to the caller's
	// variable before <<= runs Construct, so the variable is already set while Construct runs.
	template <typename ExposeAsType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}

	template <typename ExposeAsType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}

	// Runs SWidgetConstruct with the arguments first, then the widget's own Construct with the
	// same arguments followed by the required ones. C++17 evaluates the right operand of <<=
	// before the left, so the whole argument chain, including nested SNew calls in its slots, is
	// built before MakeTDecl makes this widget.
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		Widget->SWidgetConstruct(InArgs);
		// std::apply unpacks the tuple, so SNew(SMine, 5, Name) calls Construct(InArgs, 5, Name),
		// passing each required argument as an lvalue of the stored copy.
		std::apply([this, &InArgs](auto&... Required) { Widget->Construct(InArgs, Required...); }, RequiredArgs);
		return Widget;
	}

private:
	// Shared ownership: the declaration and any variable Expose filled hold the same widget.
	TSharedRef<WidgetType> Widget;
	RequiredArgsTuple RequiredArgs;
};

// std::decay_t makes the tuple hold copies: a const FString& argument is stored as an FString and
// a string literal as a const char pointer, so the values survive until Construct.
template <typename WidgetType, typename... RequiredArgTypes>
TSlateDecl<WidgetType, std::tuple<std::decay_t<RequiredArgTypes>...>> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 InLine, RequiredArgTypes&&... InRequiredArgs)
{
	return TSlateDecl<WidgetType, std::tuple<std::decay_t<RequiredArgTypes>...>>(InType, InFile, InLine,
		std::tuple<std::decay_t<RequiredArgTypes>...>(std::forward<RequiredArgTypes>(InRequiredArgs)...));
}

// The member calls written after SNew bind to the FArguments() temporary, since . binds tighter
// than <<=. SNew(SMine, 3).Tag(T) expands to MakeTDecl<SMine>("SMine", __FILE__, __LINE__, 3) <<=
// typename SMine::FArguments().Tag(T). __VA_OPT__ emits the comma only when required arguments are
// given.
#define SNew(WidgetType, ...) MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__) <<= typename WidgetType::FArguments()
// Same as SNew, with Expose setting ExposeAs to the widget before <<= constructs it.
#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()
