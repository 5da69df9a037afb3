#include "XsltRunBudget.h"

#include <libxml/globals.h>
#include <libxml/xmlmemory.h>
#include <libxml/xpath.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace CabinetBuilder::Private {
namespace {

// What libxml2 holds since the run began: the sizes the allocator gives blocks, so that a block
// made before the run may be freed during it and the other way round.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_held{0};
std::atomic<bool> g_spent{false};
std::atomic<xsltTransformContext*> g_context{nullptr};

void markSpent()
{
    g_spent = true;
    // libxslt looks at the state between instructions and ends the run there.
    if (xsltTransformContext* context = g_context.load())
        context->state = XSLT_STATE_STOPPED;
}

void count(long long bytes)
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    if (g_held.fetch_add(bytes, std::memory_order_relaxed) + bytes > XsltRunBudget::kMaxHeldBytes)
        markSpent();
}

// Past the budget a large block is refused outright: the libraries check for it (a buffer that
// cannot grow ends its string), and growing text between two of libxslt's looks at the state
// stops there. Small blocks still come, so that no bookkeeping fails on the way out.
constexpr size_t kLargeBlock = 1 << 20;

bool refused(size_t size)
{
    if (size < kLargeBlock || !g_counting.load(std::memory_order_relaxed))
        return false;
    const long long after = g_held.load(std::memory_order_relaxed) + static_cast<long long>(size);
    if (!g_spent && after <= XsltRunBudget::kMaxHeldBytes)
        return false;
    markSpent();
    return true;
}

void* countedMalloc(size_t size)
{
    if (refused(size))
        return nullptr;
    void* block = std::malloc(size);
    if (block)
        count(static_cast<long long>(malloc_usable_size(block)));
    return block;
}

void* countedRealloc(void* block, size_t size)
{
    const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    if (static_cast<long long>(size) > before && refused(size - static_cast<size_t>(before)))
        return nullptr;
    void* moved = std::realloc(block, size);
    if (moved)
        count(static_cast<long long>(malloc_usable_size(moved)) - before);
    return moved;
}

void countedFree(void* block)
{
    if (block)
        count(-static_cast<long long>(malloc_usable_size(block)));
    std::free(block);
}

char* countedStrdup(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(countedMalloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

int boardsIn(xmlNode* root)
{
    int boards = 0;
    // Walked without recursion: a result may nest deep.
    for (xmlNode* node = root; node;) {
        if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST "board")
            && ++boards > XsltRunBudget::kMaxBoards)
            return boards;
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        while (node && node != root && !node->next)
            node = node->parent;
        node = node && node != root ? node->next : nullptr;
    }
    return boards;
}

} // namespace

void XsltRunBudget::install()
{
    xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
}

XsltRunBudget::XsltRunBudget()
{
    g_held = 0;
    g_spent = false;
    g_counting = true;
}

XsltRunBudget::~XsltRunBudget()
{
    g_counting = false;
    g_context = nullptr;
}

void XsltRunBudget::watch(xsltTransformContext* context)
{
    context->xpathCtxt->opLimit = kMaxXPathOperations;
    g_context = context;
    if (g_spent)
        context->state = XSLT_STATE_STOPPED;
}

QString XsltRunBudget::endWatch()
{
    xsltTransformContext* context = g_context.exchange(nullptr);
    if (g_spent)
        return QStringLiteral("the transformation needs more than %1 MB of memory").arg(kMaxHeldBytes >> 20);
    if (context && context->xpathCtxt->opCount >= kMaxXPathOperations)
        return QStringLiteral("the transformation needs more than %1 XPath operations").arg(kMaxXPathOperations);
    return QString();
}

QString XsltRunBudget::parameterProblem(int count)
{
    return count > kMaxParameters
               ? QStringLiteral("%1 parameters, more than the %2 allowed").arg(count).arg(kMaxParameters)
               : QString();
}

QString XsltRunBudget::resultProblem(xmlDoc* output)
{
    const int boards = boardsIn(xmlDocGetRootElement(output));
    return boards > kMaxBoards ? QStringLiteral("the result has more than %1 boards").arg(kMaxBoards) : QString();
}

QString XsltRunBudget::resultSizeProblem(int bytes)
{
    return bytes > kMaxResultBytes
               ? QStringLiteral("the result has %1 bytes, more than the %2 allowed").arg(bytes).arg(kMaxResultBytes)
               : QString();
}

} // namespace CabinetBuilder::Private
