// The demo account's locations and the web endpoint's country list. The data
// is chosen so that every screen has something to show: each model line and
// state, shared and commercial locations, alerts, sensors with and without an
// "Outdoor" reading, and one location without weather.

#include "StandinServer.h"

#include <QDate>
#include <QJsonDocument>
#include <QLocale>

namespace {

// Arguments come in pairs, the c value before the h value, for today, this week and lweek. Living
// Room's energy(0, 3.5, 0, 21, 0, 26.5) therefore puts numbers into the h fields only.
QJsonObject energy(double todayc, double todayh, double weekc, double weekh, double lweekc, double lweekh)
{
    return {{"todayc", todayc}, {"todayh", todayh}, {"weekc", weekc},
            {"weekh", weekh}, {"lweekc", lweekc}, {"lweekh", lweekh}};
}

// The date is sent as plain text. Callers build it from an ISO day and a time, such as yesterday +
// " 08:15".
QJsonObject alert(const QString &text, const QString &date)
{
    return {{"text", text}, {"date", date}};
}

// Readings are finished text with their unit, and may be empty. Indoor is given {} for current,
// because StandinServer::sensors() writes that value from the thermostat's temp on each request.
QJsonObject sensor(const QString &name, const QString &current, const QString &hi, const QString &lo)
{
    return {{"name", name}, {"current", current}, {"hi", hi}, {"lo", lo}};
}

QJsonObject day(const QString &icon, const QString &name, double hi, double lo)
{
    return {{"icon", icon}, {"name", name}, {"hi", hi}, {"lo", lo}};
}

// Builds the current weather and a cast of four days: today, which reuses hi and lo, and three
// more from the lists. Both lists need at least three entries, since at() is called for 0 to 2.
// The day names are worked out when the data is loaded and stay as they are until the next load.
QJsonObject weather(const QString &icon, const QString &now, double out, double hi, double lo,
                    const QString &hum, const QStringList &castIcons, const QList<QPair<double, double>> &castHiLo)
{
    const QDate today = QDate::currentDate();
    // The C locale gives English short names such as "Mon" whatever language the machine is set
    // to.
    const QLocale c = QLocale::c();
    QJsonArray cast;
    cast.append(day(icon, c.toString(today, QStringLiteral("ddd")), hi, lo));
    for (int i = 0; i < 3; ++i)
        cast.append(day(castIcons.at(i), c.toString(today.addDays(i + 1), QStringLiteral("ddd")),
                        castHiLo.at(i).first, castHiLo.at(i).second));
    return {{"icon", icon}, {"now", now}, {"out", out}, {"hi", hi}, {"lo", lo}, {"hum", hum}, {"cast", cast}};
}

// Fahrenheit limits shared by most thermostats.
QJsonObject fahrenheit(QJsonObject r)
{
    // These limits are what StandinServer::change() clamps to: a heat value of 100 is stored as
    // 90, a cool value of 40 as 50. They are inserted after the caller's fields, so they replace
    // fields of the same name.
    r.insert("heatMin", 45);
    r.insert("heatMax", 90);
    r.insert("coolMin", 50);
    r.insert("coolMax", 95);
    r.insert("tempDelta", 1);
    r.insert("tempDiff", 3);
    return r;
}

// Nearly the same range as fahrenheit() (45F is about 7C, 90F about 32C, 50F is 10C, 95F is 35C),
// but with half-degree steps. drift() also moves temp on a half-degree grid.
QJsonObject celsius(QJsonObject r)
{
    r.insert("heatMin", 7);
    r.insert("heatMax", 32);
    r.insert("coolMin", 10);
    r.insert("coolMax", 35);
    r.insert("tempDelta", 0.5);
    r.insert("tempDiff", 1.5);
    return r;
}

// Adds the occupancy fields around a record that already has its limits. The isHoliday argument is
// set by hand and should agree with the thermostat's holidayToday, from which setOnOff() works it
// out later.
QJsonObject commercial(QJsonObject r, int schedule, int schedulePart, int holiday, int isHoliday,
                       int forceUnocc, int overrState, int overrTimer)
{
    // Kind 1 is the switch the operations test: it opens holiday, forced unoccupied and timed
    // override, and closes away.
    r.insert("kind", 1);
    r.insert("schedule", schedule);
    r.insert("schedulePart", schedulePart);
    r.insert("holiday", holiday);
    r.insert("isHoliday", isHoliday);
    r.insert("forceUnocc", forceUnocc);
    r.insert("overrState", overrState);
    r.insert("overrTimer", overrTimer);
    return r;
}

} // namespace

// Called by the constructor and by reset(). It rebuilds everything from nothing, so set points
// changed by a client, the drift of temperatures and locations added with addLocation() are all
// undone. The demo e-mail must be set before the call, because it becomes the owner of the
// account's own locations.
void StandinServer::loadDemoData()
{
    const QString owner = m_demoEmail.toLower();
    // Counted back from the current day, so the alerts look recent whenever the data is loaded.
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString lastWeek = QDate::currentDate().addDays(-6).toString(Qt::ISODate);
    m_locations.clear();

    // --- Home: residential, all mode sets, home/away offered on some only.
    {
        // The location's own fields and its equipment are kept apart; buildStats() joins them for
        // an answer. The append() calls below store copies, so a thermostat must be complete,
        // sensors included, before it is appended, and a location likewise.
        Location home;
        home.record = {{"name", "Home"}, {"owner", owner}, {"local", true},
                       {"weather", weather("partlycloudy", "Partly Cloudy", 41, 47, 33, "62%",
                                           {"rain", "showers", "clear"}, {{44, 36}, {46, 35}, {52, 38}})}};

        Thermostat living;
        // Heating in mode 1 from 66 towards 70: drift() adds half a degree per refresh, so the set
        // point is reached after eight refreshes. With modeavail 0 all four modes from 0 to 3 can
        // be chosen.
        living.record = fahrenheit({{"id", 1001}, {"name", "Living Room"}, {"icon", "alder"}, {"state", 1},
                                    {"temp", 66}, {"heat", 70}, {"cool", 76}, {"mode", 1}, {"modeavail", 0},
                                    {"kind", 0}, {"away", 0}, {"schedule", 1}, {"fan", 0}, {"aux", 0},
                                    {"auxavail", 1}, {"simpleMode", 0}, {"fwVer", "FW3.10"},
                                    {"alerts", QJsonArray{alert("Filter change due", yesterday + " 08:15"),
                                                          alert("Low battery in remote sensor", lastWeek + " 19:40")}},
                                    {"energy", energy(0, 3.5, 0, 21, 0, 26.5)}});
        living.sensors = {sensor("Indoor", {}, "71F", "64F"), sensor("Outdoor", "41F", "47F", "33F"),
                          sensor("Humidity", "38%", "44%", "31%")};
        home.equipment.append(living);

        Thermostat upstairs;
        // The cooling counterpart: mode 2 from 79 down to 75, again eight refreshes. With
        // modeavail 1 the modes 0 to 2 are offered, so a change to mode 3 is refused.
        upstairs.record = fahrenheit({{"id", 1002}, {"name", "Upstairs"}, {"icon", "birch"}, {"state", 2},
                                      {"temp", 79}, {"heat", 66}, {"cool", 75}, {"mode", 2}, {"modeavail", 1},
                                      {"kind", 0}, {"away", 0}, {"schedule", 0}, {"fan", 1}, {"aux", 0},
                                      {"auxavail", 0}, {"simpleMode", 0}, {"fwVer", "FW3.00"},
                                      {"alerts", QJsonArray{}}, {"energy", energy(1.5, 0, 9, 2, 11.5, 4)}});
        // Has sensors but no reading named "Outdoor", unlike Living Room.
        upstairs.sensors = {sensor("Indoor", {}, "80F", "72F"), sensor("Attic", "95F", "101F", "60F")};
        home.equipment.append(upstairs);

        Thermostat basement;
        // Mode 3 with 64 lying between heat 62 and cool 78, so drift() leaves the temperature
        // alone. It starts with away switched on and has no auxavail field.
        basement.record = fahrenheit({{"id", 1003}, {"name", "Basement"}, {"icon", "cedar"}, {"state", 0},
                                      {"temp", 64}, {"heat", 62}, {"cool", 78}, {"mode", 3}, {"modeavail", 0},
                                      {"kind", 0}, {"away", 1}, {"schedule", 0}, {"fan", 0}, {"aux", 0},
                                      {"simpleMode", 0}, {"fwVer", "FW3.04"},
                                      {"alerts", QJsonArray{}}, {"energy", energy(0, 0, 0, 4, 1, 7)}});
        home.equipment.append(basement); // no sensors: the app adds its own outdoor line

        Thermostat garage;
        // The state is a JSON null. isOnline() accepts only numbers from 0 up, so this thermostat
        // is listed in the stats, but commands to it are refused as offline and its temperature
        // never drifts. It also lacks the away field.
        garage.record = fahrenheit({{"id", 1004}, {"name", "Garage"}, {"icon", "dunes2"}, {"state", QJsonValue()},
                                    {"temp", 52}, {"heat", 50}, {"cool", 85}, {"mode", 1}, {"modeavail", 2},
                                    {"kind", 0}, {"schedule", 0}, {"fan", 0}, {"aux", 0},
                                    {"simpleMode", 1}, {"fwVer", "FW3.10"},
                                    {"alerts", QJsonArray{}}, {"energy", energy(0, 1, 0, 8, 0, 9)}});
        garage.sensors = {sensor("Indoor", {}, "55F", "48F")};
        home.equipment.append(garage);
        m_locations.append(home);
    }

    // --- Lake Cabin: shared by another account.
    {
        Location cabin;
        // Here local is false and the owner is another address. Home has local true, while Office
        // and Workshop leave the key out, so a client meets all three cases.
        cabin.record = {{"name", "Lake Cabin"}, {"owner", "grandma.olsen@norlet.example"}, {"local", false},
                        {"weather", weather("snow", "Light Snow", 28, 31, 19, "85%",
                                            {"wind", "fog", "cloudy"}, {{30, 18}, {33, 25}, {34, 27}})}};

        Thermostat main;
        // With modeavail 2 only modes 0 and 1 are offered. State 3 counts as online like any
        // number from 0 up, so the temperature climbs from 58 to 60 within four refreshes.
        main.record = fahrenheit({{"id", 2001}, {"name", "Cabin Main"}, {"icon", "dunes"}, {"state", 3},
                                  {"temp", 58}, {"heat", 60}, {"cool", 80}, {"mode", 1}, {"modeavail", 2},
                                  {"kind", 0}, {"away", 1}, {"schedule", 0}, {"fan", 0}, {"aux", 0},
                                  {"simpleMode", 0}, {"fwVer", "FW3.20"},
                                  {"alerts", QJsonArray{alert("Heat pump in lockout", yesterday + " 23:02")}},
                                  {"energy", energy(0, 6, 0, 40.5, 0, 51)}});
        // Crawl Space has a current value and a low but an empty high, so a client has to cope
        // with a gap in a row.
        main.sensors = {sensor("Indoor", {}, "61F", "55F"), sensor("Outdoor", "28F", "31F", "19F"),
                        sensor("Crawl Space", "39F", "", "35F")};
        cabin.equipment.append(main);

        Thermostat boathouse;
        // Offline by the other route: a real number below zero instead of Garage's null. It also
        // has neither fwVer nor sensors.
        boathouse.record = fahrenheit({{"id", 2002}, {"name", "Boathouse"}, {"icon", "heron"}, {"state", -1},
                                       {"temp", 41}, {"heat", 45}, {"cool", 85}, {"mode", 2}, {"modeavail", 3},
                                       {"kind", 0}, {"away", 0}, {"schedule", 0}, {"fan", 0}, {"aux", 0},
                                       {"simpleMode", 0},
                                       {"alerts", QJsonArray{alert("Thermostat not reporting", lastWeek + " 06:30")}},
                                       {"energy", energy(0, 0, 0, 0, 0, 0)}});
        cabin.equipment.append(boathouse);
        m_locations.append(cabin);
    }

    // --- Office: commercial thermostats with occupancy schedules.
    {
        Location office;
        office.record = {{"name", "Office"}, {"owner", owner},
                         {"weather", weather("night", "Clear", 101, 104, 85, "18%",
                                             {"clear", "thunder", "wind"}, {{103, 84}, {98, 80}, {95, 78}})}};

        Thermostat lobby;
        // The holiday is switched on but today is not one, hence holiday 1 with isHoliday 0. At
        // 72, between heat 68 and cool 74 in mode 3, the temperature stays put.
        lobby.record = commercial(fahrenheit({{"id", 3001}, {"name", "Lobby"}, {"icon", "fjord"}, {"state", 0},
                                              {"temp", 72}, {"heat", 68}, {"cool", 74}, {"mode", 3},
                                              {"modeavail", 0}, {"fan", 1}, {"aux", 0}, {"simpleMode", 0},
                                              {"fwVer", "FW3.10"},
                                              {"alerts", QJsonArray{alert("Service due in 14 days", yesterday + " 09:00")}},
                                              {"energy", energy(4, 0.5, 28, 3, 30, 2.5)}}),
                                  1, 0, 1, 0, 0, 0, 0);
        lobby.holidayToday = false;
        lobby.sensors = {sensor("Indoor", {}, "74F", "69F"), sensor("Return Air", "70F", "73F", "66F"),
                         sensor("Supply Air", "55F", "58F", "52F")};
        office.equipment.append(lobby);

        Thermostat conference;
        // Starts inside a timed override of 120 minutes. No clock runs it down: overrTimer changes
        // only through the overrideTime and forceUnoccupied operations or a reload.
        conference.record = commercial(fahrenheit({{"id", 3002}, {"name", "Conference Room"}, {"icon", "grove"},
                                                   {"state", 1}, {"temp", 67}, {"heat", 71}, {"cool", 76},
                                                   {"mode", 1}, {"modeavail", 1}, {"fan", 0}, {"aux", 0},
                                                   {"simpleMode", 0}, {"fwVer", "FW3.10"},
                                                   {"alerts", QJsonArray{}},
                                                   {"energy", energy(0, 2, 1, 12, 0, 15)}}),
                                       0, 0, 1, 1, 0, 1, 120);
        // Makes isHoliday follow the holiday switch: setOnOff() stores 0 when it is turned off and
        // 1 when it is turned on again. In the Lobby it stays 0 both times.
        conference.holidayToday = true;
        conference.sensors = {sensor("Indoor", {}, "70F", "64F")};
        office.equipment.append(conference);

        Thermostat server;
        // Starts forced unoccupied, with the same pair of values that setOnOff() writes for it:
        // forceUnocc 1 and schedulePart 3. With modeavail 3 only modes 0 and 2 can be chosen, and
        // cooling from 81 to 68 takes 26 refreshes.
        server.record = commercial(fahrenheit({{"id", 3003}, {"name", "Server Room"}, {"icon", "alder"},
                                               {"state", 4}, {"temp", 81}, {"heat", 60}, {"cool", 68},
                                               {"mode", 2}, {"modeavail", 3}, {"fan", 1}, {"aux", 0},
                                               {"simpleMode", 0}, {"fwVer", "FW2.90"},
                                               {"alerts", QJsonArray{alert("Compressor fault", yesterday + " 14:22"),
                                                                     alert("High temperature", yesterday + " 14:40"),
                                                                     alert("Filter change due", lastWeek + " 08:00")}},
                                               {"energy", energy(9, 0, 60, 0, 71.5, 0)}}),
                                   1, 3, 0, 0, 1, 0, 0);
        server.sensors = {sensor("Indoor", {}, "84F", "66F"), sensor("Rack Inlet", "79F", "86F", "65F")};
        office.equipment.append(server);
        m_locations.append(office);
    }

    // --- Workshop: no weather, Celsius.
    {
        Location workshop;
        // The weather key is absent altogether, neither null nor an empty object, so clients must
        // test for its presence.
        workshop.record = {{"name", "Workshop"}, {"owner", owner}};

        Thermostat bench;
        // The unit is read only by sensors(), which appends it to the Indoor reading: "18.5C" at
        // the start, and "19C" after one refresh has moved the bench towards 20. It is not part of
        // the record, so it does not appear in the stats.
        bench.unit = u'C';
        bench.record = celsius({{"id", 4001}, {"name", "Workbench"}, {"icon", "grove"}, {"state", 0},
                                {"temp", 18.5}, {"heat", 20}, {"cool", 26}, {"mode", 1}, {"modeavail", 0},
                                {"kind", 0}, {"away", 0}, {"schedule", 1}, {"fan", 0}, {"aux", 1},
                                {"simpleMode", 0}, {"fwVer", "FW3.10"},
                                {"alerts", QJsonArray{}}, {"energy", energy(0, 2.5, 0, 11, 0, 13.5)}});
        // The outdoor row has an empty low.
        bench.sensors = {sensor("Indoor", {}, "21C", "17.5C"), sensor("Floor", "21.5C", "23C", "19C"),
                         sensor("Outdoor", "4C", "7C", "")};
        workshop.equipment.append(bench);
        m_locations.append(workshop);
    }
}

// Answers with a result object that holds a list of countries and, under states_provinces, an
// object from country code to a list of states. The content is fixed apart from m_noStates, and no
// session is needed.
StandinServer::Reply StandinServer::handleStates() const
{
    // Turns pairs into an array of code and name objects. An array keeps the order given here,
    // which a JSON object would not promise to a client.
    auto list = [](const QList<QPair<const char *, const char *>> &pairs) {
        QJsonArray a;
        for (const auto &p : pairs)
            a.append(QJsonObject{{"code", QString::fromUtf8(p.first)}, {"name", QString::fromUtf8(p.second)}});
        return a;
    };
    // Alphabetical, so "US" is not the first entry the client meets.
    const QJsonArray countries = list({{"AU", "Australia"}, {"CA", "Canada"}, {"DE", "Germany"},
                                       {"NO", "Norway"}, {"GB", "United Kingdom"}, {"US", "United States"}});
    const QJsonArray us = list({
        {"AL", "Alabama"}, {"AK", "Alaska"}, {"AZ", "Arizona"}, {"AR", "Arkansas"}, {"CA", "California"},
        {"CO", "Colorado"}, {"CT", "Connecticut"}, {"DE", "Delaware"}, {"DC", "District of Columbia"},
        {"FL", "Florida"}, {"GA", "Georgia"}, {"HI", "Hawaii"}, {"ID", "Idaho"}, {"IL", "Illinois"},
        {"IN", "Indiana"}, {"IA", "Iowa"}, {"KS", "Kansas"}, {"KY", "Kentucky"}, {"LA", "Louisiana"},
        {"ME", "Maine"}, {"MD", "Maryland"}, {"MA", "Massachusetts"}, {"MI", "Michigan"},
        {"MN", "Minnesota"}, {"MS", "Mississippi"}, {"MO", "Missouri"}, {"MT", "Montana"},
        {"NE", "Nebraska"}, {"NV", "Nevada"}, {"NH", "New Hampshire"}, {"NJ", "New Jersey"},
        {"NM", "New Mexico"}, {"NY", "New York"}, {"NC", "North Carolina"}, {"ND", "North Dakota"},
        {"OH", "Ohio"}, {"OK", "Oklahoma"}, {"OR", "Oregon"}, {"PA", "Pennsylvania"},
        {"RI", "Rhode Island"}, {"SC", "South Carolina"}, {"SD", "South Dakota"}, {"TN", "Tennessee"},
        {"TX", "Texas"}, {"UT", "Utah"}, {"VT", "Vermont"}, {"VA", "Virginia"}, {"WA", "Washington"},
        {"WV", "West Virginia"}, {"WI", "Wisconsin"}, {"WY", "Wyoming"}});
    const QJsonArray ca = list({
        {"AB", "Alberta"}, {"BC", "British Columbia"}, {"MB", "Manitoba"}, {"NB", "New Brunswick"},
        {"NL", "Newfoundland and Labrador"}, {"NT", "Northwest Territories"}, {"NS", "Nova Scotia"},
        {"NU", "Nunavut"}, {"ON", "Ontario"}, {"PE", "Prince Edward Island"}, {"QC", "Quebec"},
        {"SK", "Saskatchewan"}, {"YT", "Yukon"}});
    // State codes are unique only within a country: WA also stands in the list for the United
    // States and NT in the one for Canada, so a state has to be looked up together with its
    // country.
    const QJsonArray au = list({
        {"ACT", "Australian Capital Territory"}, {"NSW", "New South Wales"}, {"NT", "Northern Territory"},
        {"QLD", "Queensland"}, {"SA", "South Australia"}, {"TAS", "Tasmania"}, {"VIC", "Victoria"},
        {"WA", "Western Australia"}});
    // Norway and the United Kingdom have no key; Germany an empty list.
    const QJsonObject states{{"US", us}, {"CA", ca}, {"AU", au}, {"DE", QJsonArray{}}};

    Reply r;
    // With m_noStates the value changes its type and not just its size: an empty array takes the
    // place of the object. A client that expects an object must handle this too.
    const QJsonValue statesValue = m_noStates ? QJsonValue(QJsonArray{}) : QJsonValue(states);
    r.body = QJsonDocument(QJsonObject{{"result", QJsonObject{{"countries", countries},
                                                              {"states_provinces", statesValue}}}})
                 .toJson(QJsonDocument::Compact);
    return r;
}
