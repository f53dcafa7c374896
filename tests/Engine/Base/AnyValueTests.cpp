/*
 * Pins down how AnyValue stores, reads and compares values of different types. Plain values must
 * be read as exactly the type stored, while shared handles may be read as any class their object
 * has.
 */
#include "Engine/Base/AnyValue.h"

#include "Engine/Base/OrderedMap.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

struct Item {
    virtual ~Item() = default;
    int Weight = 1;
};

struct ISellable {
    virtual ~ISellable() = default;
    int Price = 2;
};

// With two bases, the ISellable part lies at another address than the Item part, so a cast between
// them has to adjust the pointer.
struct Sword : Item, ISellable {};
struct Shield : Item {};
struct Incomparable {};

TEST(AnyValue, ReadsNeverConvert)
{
    const AnyValue five = 5;
    EXPECT_EQ(five.Get<int32_t>(), 5);
    // Even a widening read counts as a mismatch and gives the default, zero.
    EXPECT_EQ(five.GetOr<int64_t>(), 0);
    EXPECT_THROW(five.Get<float>(), InvalidCastError);
    EXPECT_EQ(five.GetOr<AnyValue>(), five);
    EXPECT_EQ(Format("{0:D2}", five), "05");
    EXPECT_EQ(AnyValue("text").Get<std::string>(), "text");
    EXPECT_EQ(AnyValue(std::optional(5)), five);

    // An empty handle or optional is stored as no value at all, so its type is lost.
    for (const AnyValue& none : {AnyValue(), AnyValue(std::shared_ptr<Item>()), AnyValue(std::optional<int>())}) {
        EXPECT_TRUE(none.IsNone());
        EXPECT_FALSE(none.Is<std::shared_ptr<Item>>());
    }
}

TEST(AnyValue, HandlesReadAsAnyClassOfTheirObject)
{
    const auto sword = std::make_shared<Sword>();
    const AnyValue value = std::shared_ptr<Item>(sword);

    EXPECT_EQ(value.Get<std::shared_ptr<Sword>>(), sword);
    EXPECT_EQ(value.Get<std::shared_ptr<const ISellable>>()->Price, 2);
    EXPECT_FALSE(value.Is<std::shared_ptr<Shield>>());
    // A raw pointer never turns into a handle, and const cannot be dropped.
    EXPECT_FALSE(AnyValue(sword.get()).Is<std::shared_ptr<Item>>());
    EXPECT_FALSE(AnyValue(std::shared_ptr<const Sword>(sword)).Is<std::shared_ptr<Item>>());
}

TEST(AnyValue, ComparesByValueOrIdentity)
{
    using Bag = OrderedMap<std::string, AnyValue>;
    const auto sword = std::make_shared<Sword>();
    const AnyValue opaque = std::vector<Incomparable>(1);

    EXPECT_EQ(AnyValue(Bag{{"a", 1}}), AnyValue(Bag{{"a", 1}}));
    EXPECT_NE(AnyValue(1), AnyValue(int64_t{1}));
    EXPECT_NE(AnyValue(0), AnyValue());
    EXPECT_EQ(AnyValue(sword), AnyValue(std::shared_ptr<ISellable>(sword)));
    // The elements have no equality, so only a copy of the same stored value is equal, not one
    // built alike.
    EXPECT_EQ(opaque, AnyValue(opaque));
    EXPECT_NE(opaque, AnyValue(std::vector<Incomparable>(1)));
}

} // namespace
} // namespace Veltra
