#pragma once

#include "engine/table_context.h"

#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

namespace quillon::server {

// Keys by the time they are due, earliest first and, at the same time, first come first
// served. An entry whose key has since moved is not removed: whoever pops checks it against
// the key's current time and skips it, so moving a key costs one push.
template <typename Key> class DueQueue {
public:
    struct Entry {
        Millis at = 0;
        std::uint64_t order = 0;
        Key key{};
    };

    void push(Millis at, Key key) { m_heap.push(Entry{at, m_nextOrder++, key}); }
    bool empty() const { return m_heap.empty(); }
    const Entry& top() const { return m_heap.top(); }
    void pop() { m_heap.pop(); }
    std::optional<Millis> earliest() const {
        return m_heap.empty() ? std::nullopt : std::optional<Millis>(m_heap.top().at);
    }
    // Entries pushed from now on come after every entry already queued.
    std::uint64_t nextOrder() const { return m_nextOrder; }

private:
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> m_heap;
    std::uint64_t m_nextOrder = 0;
};

} // namespace quillon::server
