#include "Misc/DateTime.h"
#include "StandIn/Clock.h"

#include <cmath>

namespace
{
	constexpr int64 TicksPerSecond = 10000000;
	constexpr int64 TicksPerDay = TicksPerSecond * 86400;
	// Days from 0001-01-01 to 1970-01-01.
	constexpr int64 UnixEpochDays = 719162;

	// Days since 1970-01-01 of a civil date (proleptic Gregorian).
	int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
	{
		// Years are counted from March so that the leap day falls last. Each 400-year era holds
		// exactly 146097 days, and 719468 is the number of days from 0000-03-01 to the Unix epoch.
		// Traced for the epoch itself: Year 1969, Era 4, YearOfEra 369, DayOfYear 306, DayOfEra
		// 135080, and 4 * 146097 + 135080 - 719468 = 0.
		Year -= Month <= 2;
		const int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
		const int64 YearOfEra = Year - Era * 400;
		const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		return Era * 146097 + DayOfEra - 719468;
	}

	void CivilFromDays(int64 Days, int32& Year, int32& Month, int32& Day)
	{
		// This is the inverse of DaysFromCivil. Day 0 becomes 719468, giving Era 4, DayOfEra
		// 135080, YearOfEra 369, DayOfYear 306 and MonthPart 10, which yields day 1 of month 1 in
		// year 369 + 1600 + 1 = 1970.
		Days += 719468;
		const int64 Era = (Days >= 0 ? Days : Days - 146096) / 146097;
		const int64 DayOfEra = Days - Era * 146097;
		const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
		const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
		const int64 MonthPart = (5 * DayOfYear + 2) / 153;
		Day = static_cast<int32>(DayOfYear - (153 * MonthPart + 2) / 5 + 1);
		Month = static_cast<int32>(MonthPart < 10 ? MonthPart + 3 : MonthPart - 9);
		Year = static_cast<int32>(YearOfEra + Era * 400 + (Month <= 2));
	}

	FDateTime FromUnixSeconds(double Seconds)
	{
		// Flooring keeps times before the epoch on the earlier tick: -0.5 s becomes 5000000 ticks
		// before it.
		return FDateTime(static_cast<int64>(std::floor(Seconds * TicksPerSecond)) + UnixEpochDays * TicksPerDay);
	}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
	: Ticks((DaysFromCivil(Year, Month, Day) + UnixEpochDays) * TicksPerDay
		  + (static_cast<int64>(Hour) * 3600 + Minute * 60 + Second) * TicksPerSecond + static_cast<int64>(Millisecond) * 10000)
{
}

FDateTime FDateTime::UtcNow()
{
	return FromUnixSeconds(FStandInClock::UnixNow());
}

FDateTime FDateTime::Now()
{
	return FromUnixSeconds(FStandInClock::UnixNow() + FStandInClock::LocalOffsetSeconds());
}

FDateTime FDateTime::FromUnixTimestamp(int64 UnixTime)
{
	return FDateTime(UnixTime * TicksPerSecond + UnixEpochDays * TicksPerDay);
}

int64 FDateTime::ToUnixTimestamp() const
{
	const int64 Relative = Ticks - UnixEpochDays * TicksPerDay;
	// Negative offsets round toward the earlier second, so one tick before the epoch gives -1
	// rather than 0.
	return Relative >= 0 ? Relative / TicksPerSecond : -((-Relative + TicksPerSecond - 1) / TicksPerSecond);
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	CivilFromDays(Ticks / TicksPerDay - UnixEpochDays, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetYear() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return Y;
}
int32 FDateTime::GetMonth() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return M;
}
int32 FDateTime::GetDay() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return D;
}
int32 FDateTime::GetHour() const { return static_cast<int32>((Ticks / (TicksPerSecond * 3600)) % 24); }
int32 FDateTime::GetMinute() const { return static_cast<int32>((Ticks / (TicksPerSecond * 60)) % 60); }
int32 FDateTime::GetSecond() const { return static_cast<int32>((Ticks / TicksPerSecond) % 60); }
int32 FDateTime::GetMillisecond() const { return static_cast<int32>((Ticks / 10000) % 1000); }

int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	// The day of the year is the distance in days from 1 January plus one, so leap days are
	// counted without a month table.
	return static_cast<int32>(DaysFromCivil(Year, Month, Day) - DaysFromCivil(Year, 1, 1) + 1);
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
	{
		// A lone trailing '%' is copied as is. An unknown specifier emits only its letter, so "%%"
		// gives "%".
		if (*Cursor != L'%' || !Cursor[1])
		{
			Result += *Cursor;
			continue;
		}
		++Cursor;
		switch (*Cursor)
		{
		case L'Y': Result += FString::Printf(TEXT("%04d"), GetYear()); break;
		case L'm': Result += FString::Printf(TEXT("%02d"), GetMonth()); break;
		case L'd': Result += FString::Printf(TEXT("%02d"), GetDay()); break;
		case L'H': Result += FString::Printf(TEXT("%02d"), GetHour()); break;
		case L'M': Result += FString::Printf(TEXT("%02d"), GetMinute()); break;
		case L'S': Result += FString::Printf(TEXT("%02d"), GetSecond()); break;
		case L's': Result += FString::Printf(TEXT("%03d"), GetMillisecond()); break;
		default: Result += *Cursor; break;
		}
	}
	return Result;
}

FString FDateTime::ToIso8601() const
{
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}
