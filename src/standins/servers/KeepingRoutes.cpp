/*
 * Both routes check the JSON shape of a posted body, store it as one table row and answer with a
 * fixed ok. The handlers hold the database by reference, so it must outlive the routes.
 */
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {

std::vector<Route> AttributionRoutes(Database& database) {
    return {{.path = "records", .answer = [&database](const Request& request) {
                 if (!request.json.IsMap()) throw engine::FormatError("A record is a JSON object");
                 // The text is stored as it came, not written out again from the parsed value, so
                 // fields that nobody checks here are kept too.
                 database.Run("INSERT INTO attribution_records (record) VALUES (?)", {request.body});
                 return std::string(R"({"status":"ok"})");
             }}};
}

std::vector<Route> OperatorLogRoutes(Database& database) {
    return {{.path = "gamelog", .answer = [&database](const Request& request) {
                 if (!request.json["method"].IsString() || !request.json["arguments"].IsList())
                     throw engine::FormatError("A log entry names its method and arguments");
                 database.Run("INSERT INTO operator_log (entry) VALUES (?)", {request.body});
                 return std::string(R"({"status":"ok"})");
             }}};
}

}  // namespace standins
