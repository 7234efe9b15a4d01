/*
 * Lower values are more severe; NoLogging is zero.
 */
#pragma once

namespace ELogVerbosity
{
	enum Type
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
	};
}
