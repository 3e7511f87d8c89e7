#include "standins/operator/OrderBook.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "engine/core/DateTime.h"
#include "engine/platform/Paths.h"
#include "standins/operator/OperatorThread.h"
#include "standins/servers/Database.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kOrderSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS orders (
        id TEXT PRIMARY KEY,
        serial INTEGER NOT NULL,
        account TEXT NOT NULL,
        code TEXT NOT NULL,
        product TEXT NOT NULL,
        price INTEGER NOT NULL,
        time INTEGER NOT NULL,
        state TEXT NOT NULL,
        answered INTEGER NOT NULL,
        listed INTEGER NOT NULL DEFAULT 0
    );
)";

constexpr const char* kColumns = "id, account, code, product, price, time, state, answered";

Database& Book() {
    // Opened again for each data folder, since tests move it.
    static std::unique_ptr<Database> book;
    static std::filesystem::path folder;
    if (!book || folder != Paths::Data()) {
        folder = Paths::Data();
        book = std::make_unique<Database>(folder / "standins" / "operator.db", kOrderSchema);
    }
    return *book;
}

int64_t NextSerial() {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::vector<Database::Row> last = Book().Run("SELECT MAX(serial) FROM orders");
    const int64_t highest = last.empty() || last[0][0].IsNull() ? 0 : last[0][0].ToInt64();
    return std::max(now, highest + 1);
}

std::vector<Order> Orders(const std::vector<Database::Row>& rows) {
    std::vector<Order> orders;
    for (const Database::Row& row : rows) {
        orders.push_back({row[0].ToString(), row[1].ToString(), row[2].ToString(), row[3].ToString(), row[4].ToInt64(),
                          row[5].ToInt64(), row[6].ToString(), row[7].ToInt64() != 0});
    }
    return orders;
}

}  // namespace

Order OrderBook::AddPaid(const std::string& account, const std::string& code, const std::string& product, int64_t price,
                         bool answered) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    const int64_t serial = NextSerial();
    const int64_t time = DateTime::UtcNow().ToUnixSeconds();  // on the game's clock, which may be a test's
    Order order{std::to_string(serial), account, code, product, price, time, "paid", answered};
    Book().Run(
        "INSERT INTO orders (id, serial, account, code, product, price, time, state, answered) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {order.id, serial, account, code, product, price, time, order.state, answered ? 1 : 0});
    return order;
}

void OrderBook::MarkAnswered(const std::string& id) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    Book().Run("UPDATE orders SET answered = 1 WHERE id = ?", {id});
}

std::vector<Order> OrderBook::ListOpen(const std::string& account) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    Book().Run("UPDATE orders SET listed = (state = 'paid') WHERE account = ?", {account});
    return Orders(Book().Run(
        (std::string("SELECT ") + kColumns + " FROM orders WHERE account = ? AND listed = 1 ORDER BY serial").c_str(),
        {account}));
}

void OrderBook::CompleteOldestAnswered(const std::string& account) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    Book().Run(
        "UPDATE orders SET state = 'complete' WHERE id = (SELECT id FROM orders WHERE account = ? AND "
        "state = 'paid' AND answered = 1 ORDER BY serial LIMIT 1)",
        {account});
}

void OrderBook::CompleteListed(const std::string& account) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    Book().Run("UPDATE orders SET state = 'complete', listed = 0 WHERE account = ? AND listed = 1", {account});
}

std::vector<Order> OrderBook::All() {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    return Orders(Book().Run((std::string("SELECT ") + kColumns + " FROM orders ORDER BY serial").c_str()));
}

}  // namespace standins
