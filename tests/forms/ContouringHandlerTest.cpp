// The contouring handler as the setups use it: an edge list that keeps repeated ids, and
// records that replace (and free) the ones before.

#include "Forms/ContouringHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Counts its destructions, to show that a replaced or dropped record is freed.
class CountedContouring : public CContouring
{
public:
    explicit CountedContouring(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedContouring() override { ++m_destroyed; }

private:
    int& m_destroyed;
};
} // namespace

TEST(ContouringHandler, KeepsARepeatedEdgeIdAndCountsIt)
{
    ContouringHandler handler;
    handler.addSelectedEdge(4);
    handler.addSelectedEdge(4);
    handler.addSelectedEdge(1);
    EXPECT_EQ(handler.getSelectedEdgeIds(), std::vector<int>({4, 4, 1}));
    EXPECT_EQ(handler.getSelectedEdgesCount(), 3);
    handler.clearSelectedEdgeIds();
    EXPECT_EQ(handler.getSelectedEdgesCount(), 0);
}

TEST(ContouringHandler, FreesTheRecordItReplacesAndTheOneItHoldsAtTheEnd)
{
    int destroyed = 0;
    {
        auto handler = std::make_unique<ContouringHandler>();
        handler->contouring = std::make_unique<CountedContouring>(destroyed);
        handler->contouring = std::make_unique<CountedContouring>(destroyed);
        EXPECT_EQ(destroyed, 1);
        std::unique_ptr<ContouringVerifier> asBase(handler.release());
    }
    EXPECT_EQ(destroyed, 2);
}
