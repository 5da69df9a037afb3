#pragma once

#include <QString>

#include <libxml/tree.h>
#include <libxslt/xsltInternals.h>

namespace CabinetBuilder::Private {

// The bounds that keep one transformation on the interface thread within a second or so:
// the parameters it takes, the XPath operations it may run, the memory libxml2 may hold for
// it and the result it may hand on. A shipped model stays far below each of them.
class XsltRunBudget
{
public:
    static constexpr int kMaxParameters = 1000;
    static constexpr unsigned long kMaxXPathOperations = 10000000;
    static constexpr long long kMaxHeldBytes = 128ll << 20;
    static constexpr int kMaxResultBytes = 4 << 20;
    static constexpr int kMaxBoards = 1000;

    // Has libxml2 allocate through counting functions; before the parser is first set up.
    static void install();

    // Counts from here on what libxml2 holds; a run past the budget is stopped once its
    // context is known. One run at a time.
    XsltRunBudget();
    ~XsltRunBudget();
    XsltRunBudget(const XsltRunBudget&) = delete;
    XsltRunBudget& operator=(const XsltRunBudget&) = delete;

    // Sets the XPath operation limit and lets the memory count stop this context.
    void watch(xsltTransformContext* context);
    // Ends the watch, before the context goes; the bound the run went past, in words, or empty.
    QString endWatch();
    static QString parameterProblem(int count);
    // Checked before the result is handed on.
    static QString resultProblem(xmlDoc* output);
    static QString resultSizeProblem(int bytes);

};

} // namespace CabinetBuilder::Private
