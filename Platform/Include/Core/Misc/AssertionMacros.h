/*
 * Assertion macros. check, checkf, verify and checkNoEntry call Fail, which never returns, passing
 * the failed expression's text, file and line. ensure instead yields Ensure's result, so it can
 * sit inside a condition.
 */
#pragma once

#include "CoreTypes.h"

namespace AssertionPrivate
{
	[[noreturn]] void Fail(const char* Expression, const char* File, int Line);
	bool Ensure(const char* Expression, const char* File, int Line);
}

#define check(Expression) ((Expression) ? (void)0 : AssertionPrivate::Fail(#Expression, __FILE__, __LINE__))
#define checkf(Expression, ...) check(Expression)
#define checkNoEntry() AssertionPrivate::Fail("checkNoEntry", __FILE__, __LINE__)
#define ensure(Expression) ((Expression) ? true : AssertionPrivate::Ensure(#Expression, __FILE__, __LINE__))
#define ensureMsgf(Expression, ...) ensure(Expression)
#define verify(Expression) check(Expression)
