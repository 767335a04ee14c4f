/*
 * Pauses or ends a connection's registered reads, one after another.
 */
#include "db/connectionreads.h"

#include <utility>

namespace velto::db {

void ConnectionReads::pause(const ConnectionRead *except) const noexcept
{
    for (ConnectionRead *read : m_reads) {
        if (read != except)
            read->pause();
    }
}

void ConnectionReads::detachAll() noexcept
{
    // The list is emptied first, so a read removing itself during detach leaves the loop
    // undisturbed.
    for (ConnectionRead *read : std::exchange(m_reads, {}))
        read->detach();
}

} // namespace velto::db
