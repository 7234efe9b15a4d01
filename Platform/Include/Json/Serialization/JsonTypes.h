#pragma once

// The kinds of JSON value. None is the kind of a value that was never set.
enum class EJson
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object,
};
