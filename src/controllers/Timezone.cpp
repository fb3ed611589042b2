#include "controllers/Login.h"

namespace {

// The service's own time-zone codes, in the order the form offers them.
const QList<TimezoneRecord> Table = {
    {QStringLiteral("19"), QStringLiteral("Hawaii Standard Time (HST)")},
    {QStringLiteral("20"), QStringLiteral("Alaska Standard Time (AST)")},
    {QStringLiteral("21"), QStringLiteral("Pacific Standard Time (PST)")},
    {QStringLiteral("22"), QStringLiteral("Phoenix Standard Time (PNT)")},
    {QStringLiteral("23"), QStringLiteral("Mountain Standard Time (MST)")},
    {QStringLiteral("24"), QStringLiteral("Central Standard Time (CST)")},
    {QStringLiteral("25"), QStringLiteral("Eastern Standard Time (EST)")},
    {QStringLiteral("26"), QStringLiteral("Indiana Eastern Standard Time (IET)")},
    {QStringLiteral("28"), QStringLiteral("Canada Newfoundland Time (CNT)")},
    {QStringLiteral("27"), QStringLiteral("Puerto Rico and US Virgin Islands Time (PRT)")},
    {QStringLiteral("29"), QStringLiteral("Argentina Standard Time (AGT)")},
    {QStringLiteral("30"), QStringLiteral("Brazil Eastern Time (BET)")},
    {QStringLiteral("32"), QStringLiteral("British Summer Time (BST)")},
    {QStringLiteral("36"), QStringLiteral("Western European Time (WET)")},
    {QStringLiteral("2"), QStringLiteral("Central European Time (CET)")},
    {QStringLiteral("3"), QStringLiteral("Eastern European Time (EET)")},
    {QStringLiteral("0"), QStringLiteral("Greenwich Mean Time (GMT)")},
    {QStringLiteral("33"), QStringLiteral("Irish Standard Time (IST)")},
    {QStringLiteral("34"), QStringLiteral("Moscow Standard Time (MSK)")},
    {QStringLiteral("35"), QStringLiteral("Samara Time (SAMT)")},
    {QStringLiteral("14"), QStringLiteral("Australia Central Time (ACT)")},
    {QStringLiteral("15"), QStringLiteral("Australia Eastern Time (ACT)")},
    {QStringLiteral("17"), QStringLiteral("New Zealand Standard Time (NST)")},
    {QStringLiteral("18"), QStringLiteral("Midway Islands Time (MIT)")},
    {QStringLiteral("16"), QStringLiteral("Solomon Standard Time (SST)")},
    {QStringLiteral("9"), QStringLiteral("India Standard Time (IST)")},
    {QStringLiteral("10"), QStringLiteral("Bangladesh Standard Time (BST)")},
    {QStringLiteral("11"), QStringLiteral("Vietnam Standard Time (VST)")},
    {QStringLiteral("12"), QStringLiteral("China Taiwan Time (CTT)")},
    {QStringLiteral("13"), QStringLiteral("Japan Standard Time (JST)")},
    {QStringLiteral("8"), QStringLiteral("Pakistan Lahore Time (PLT)")},
    {QStringLiteral("6"), QStringLiteral("Middle Eastern Time (MET)")},
    {QStringLiteral("7"), QStringLiteral("Near East Time (NET)")},
    {QStringLiteral("4"), QStringLiteral("Egypt Standard Time (ART)")},
    {QStringLiteral("5"), QStringLiteral("Eastern African Time (EAT)")},
    {QStringLiteral("31"), QStringLiteral("Central African Time (CAT)")},
};

constexpr int DefaultIndex = 5; // "Central Standard Time (CST)"

int g_selectedIndex = 0;

} // namespace

const QList<TimezoneRecord> &Timezone::list()
{
    return Table;
}

int Timezone::selectedIndex()
{
    return g_selectedIndex;
}

void Timezone::setSelectedIndex(int index)
{
    if (index >= 0 && index < Table.size())
        g_selectedIndex = index;
}

void Timezone::resetSelectedIndex()
{
    g_selectedIndex = DefaultIndex;
}

void Timezone::resetForTest()
{
    g_selectedIndex = 0;
}
