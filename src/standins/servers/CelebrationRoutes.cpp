/*
 * Serves the celebration tasks: which tasks are running, how far a player has come, and new
 * progress. `Definitions` reads the task templates from the activity table afresh on each request
 * and gives each the dates of its week or month. `Totals` and `Upload` read and add to the counts
 * that the database keeps for each token and task id. As the id carries the start of the period, a
 * new week or month begins at zero without anything being reset.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/resources/Content.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kActivityTable = "tables/ActivityBase.tsv";
constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";
constexpr int kCelebrationsDone = 200;
constexpr int kDefinitionsOrder = 1;
constexpr int kTotalsOrder = 2;
constexpr int kUploadOrder = 3;
constexpr double kDayStartsAtHour = 5;  // a week starts on Monday at 05:00, a month on its first at 05:00

/// Each class of task, with the celebration whose switch shows it.
struct TaskClass {
    int activityClass;
    const char* celebrationSwitch;
    bool weekly;
};

// Each celebration has a weekly and a monthly class under the same switch. `Definitions` drops a
// template whose class isn't listed here.
constexpr TaskClass kTaskClasses[] = {
    {1, "summercelebrationandroid", true},
    {2, "summercelebrationandroid", false},
    {11, "nationaldaycelebrationandroid", true},
    {12, "nationaldaycelebrationandroid", false},
};

// Columns whose cells hold JSON lists.
const std::vector<std::string> kListColumns = {"finishNum", "finishDesc", "finishIcon", "finishName", "finishReward"};

/// Local time, with the day starting at 05:00.
DateTime ShiftedNow() { return DateTime::Now().AddHours(-kDayStartsAtHour); }

DateTime WeekStart(int weeksBack) {
    const DateTime today = ShiftedNow().Date();
    // Turns days counted from Sunday into days since Monday: Wednesday gives (3 + 6) % 7 = 2,
    // Sunday (0 + 6) % 7 = 6. On a Monday at 04:00 the shifted time is still Sunday, so the old
    // week goes on until 05:00.
    const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    // A negative `weeksBack` looks ahead: -1 gives next Monday, which is where the current week
    // ends.
    return today.AddDays(-sinceMonday - 7 * weeksBack).AddHours(kDayStartsAtHour);
}

DateTime MonthStart(int monthsAhead) {
    const DateTime now = ShiftedNow();
    // The five hours are taken off to find the month and added again at the end, so on the first
    // at 04:00 the previous month still runs.
    return DateTime(now.Year(), now.Month(), 1).AddMonths(monthsAhead).AddHours(kDayStartsAtHour);
}

/// The templates of the tasks, one a class: the rows of the activity table, a column each member.
std::vector<Value> TaskTemplates() {
    std::vector<std::vector<std::string>> rows;
    for (std::string line : Text::Split(Content::ReadFile(kActivityTable), '\n')) {
        // Lines may end in CR LF; a leftover CR would become part of the last cell.
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && !line.starts_with('#')) rows.push_back(Text::Split(line, '\t'));
    }
    std::vector<Value> templates;
    // Row 0 holds the column names. Comments and blank lines are gone by now, so they may stand
    // above it.
    for (size_t row = 1; row < rows.size(); ++row) {
        const Value task = Value::NewMap();
        // A short row leaves its missing members unset, and cells beyond the named columns are
        // ignored.
        for (size_t column = 0; column < rows[0].size() && column < rows[row].size(); ++column) {
            const std::string& name = rows[0][column];
            const std::string& cell = rows[row][column];
            if (std::ranges::count(kListColumns, name)) {
                task.Set(name, cell.empty() ? Value::NewList() : Json::Parse(cell));
                // Each list is given twice, parsed and as its JSON text; an empty cell becomes an
                // empty list in both.
                task.Set(name + "Json", cell.empty() ? "[]" : cell);
            } else if (name == "activityClass" || name == "activityType") {
                task.Set(name, Value(cell).ToInt());
            } else {
                task.Set(name, cell);
            }
        }
        templates.push_back(task);
    }
    return templates;
}

/// The task of a template for the period that starts at `start`; its id carries the period.
Value TaskOf(const Value& taskTemplate, DateTime start, DateTime end) {
    // A weekly template is used for two periods, so each task needs a copy of its own to carry its
    // id and dates.
    const Value task = taskTemplate.Clone();
    // Template 12 becomes "12_" and the eight digits of the start date. Progress is stored under
    // this id, so changing its form would cut players off from their totals.
    task.Set("id", Concat(taskTemplate["id"].ToString(), "_", start.ToString("yyyyMMdd")));
    task.Set("startTime", start.ToString(kDatePattern));
    task.Set("endTime", end.ToString(kDatePattern));
    return ValueMap{{"baseData", task}, {"startTime", task["startTime"]}, {"endTime", task["endTime"]}};
}

std::string Definitions(const Request&) {
    const Value activities = Value::NewMap();
    for (const Value& taskTemplate : TaskTemplates()) {
        const int activityClass = taskTemplate["activityClass"].ToInt();
        const auto taskClass = std::ranges::find(kTaskClasses, activityClass, &TaskClass::activityClass);
        if (taskClass == std::end(kTaskClasses) || !SwitchIsOn(taskClass->celebrationSwitch)) continue;
        std::vector<Value> tasks;
        if (taskClass->weekly) {
            // The week before is sent along with the current one, while months come one at a time.
            // Each end is the start of the next period.
            tasks = {TaskOf(taskTemplate, WeekStart(1), WeekStart(0)),
                     TaskOf(taskTemplate, WeekStart(0), WeekStart(-1))};
        } else {
            tasks = {TaskOf(taskTemplate, MonthStart(0), MonthStart(1))};
        }
        for (const Value& task : tasks) activities.Set(task["baseData"]["id"].ToString(), task);
    }
    return Json::Write(ValueMap{{"recode", kCelebrationsDone}, {"request", ""}, {"Activitys", activities}});
}

std::string Totals(Database& database, const Request& request) {
    const Value totals = Value::NewMap();
    for (const auto& row : database.Run("SELECT activity_id, total FROM activity_totals WHERE token = ? ORDER BY rowid",
                                        {request.json["Token"].ToString()})) {
        totals.Set(row.at(0).ToString(), ValueMap{{"id", row.at(0)}, {"totleCount", row.at(1)}});
    }
    return Json::Write(ValueMap{{"recode", kCelebrationsDone}, {"request", ""}, {"ActivityDatas", totals}});
}

std::string Upload(Database& database, const Request& request) {
    const std::string token = request.json["Token"].ToString();
    for (const auto& [id, count] : request.json["activityData"].AsMap()) {
        // Counts are increments: a stored total of 3 and an uploaded 2 make 5, and the first
        // upload of an id creates its row with the count itself.
        database.Run(
            "INSERT INTO activity_totals (token, activity_id, total) VALUES (?, ?, ?) "
            "ON CONFLICT (token, activity_id) DO UPDATE SET total = total + excluded.total",
            {token, id, count.ToInt64()});
    }
    return Json::Write(ValueMap{{"recode", kCelebrationsDone}, {"request", ""}});
}

}  // namespace

std::vector<Route> CelebrationRoutes(Database& database) {
    // All three share the name "upload", and the order number tells them apart.
    return {{"upload", Definitions, kDefinitionsOrder},
            {"upload", [&database](const Request& request) { return Totals(database, request); }, kTotalsOrder},
            {"upload", [&database](const Request& request) { return Upload(database, request); }, kUploadOrder}};
}

}  // namespace standins
