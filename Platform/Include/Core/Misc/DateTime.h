#pragma once

#include "Containers/UnrealString.h"

// A calendar instant in ticks of 100 ns since 0001-01-01, as the engine counts.
struct FDateTime
{
public:
	FDateTime() = default;
	explicit FDateTime(int64 InTicks) : Ticks(InTicks) {}
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	static FDateTime Now();
	static FDateTime UtcNow();
	static FDateTime FromUnixTimestamp(int64 UnixTime);
	int64 ToUnixTimestamp() const;

	int32 GetYear() const;
	int32 GetMonth() const;
	int32 GetDay() const;
	int32 GetHour() const;
	int32 GetMinute() const;
	int32 GetSecond() const;
	int32 GetMillisecond() const;
	int32 GetDayOfYear() const;
	int64 GetTicks() const { return Ticks; }

	// "%Y.%m.%d-%H.%M.%S" as the engine writes it.
	FString ToString() const;
	// strftime-like with %Y %m %d %H %M %S %s (milliseconds) %%.
	FString ToString(const TCHAR* Format) const;
	FString ToIso8601() const;

	bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	bool operator<(const FDateTime& Other) const { return Ticks < Other.Ticks; }

private:
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	int64 Ticks = 0;
};
