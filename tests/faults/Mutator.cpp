/*
 * Makes damaged copies of good input from a seeded random sequence and checks that a reader
 * survives them. Serialized input is damaged byte by byte and value trees node by node, and a JSON
 * text gets one or the other. All choices draw from the Mutator's one generator, so adding or
 * reordering a draw changes the mutants after it. ExpectSurvives then hands each mutant to the
 * reader under an alarm.
 */
#include "Mutator.h"

#include "engine/core/Log.h"
#include "engine/formats/Json.h"

#include <gtest/gtest.h>
#include <unistd.h>

// The AddressSanitizer runtime looks this function up by its name at start-up and takes its
// options from the text.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=128";
}

namespace faults {
namespace {

using namespace engine;
using namespace std::literals;

constexpr unsigned kHangSeconds = 60;

/// Lengths and counts at their limits in each binary form, and what text formats give a meaning.
constexpr std::string_view kNastyBytes[] = {"\xFF\xFF\xFF\x7F"sv,
                                            "\xFF\xFF\xFF\xFF"sv,
                                            "\0\0\0\x80"sv,
                                            "\0\0\0\0"sv,
                                            "\xFF\xFF\xFF\xFF\x07"sv,
                                            "\x9B\0\0\0\x7F\xFF\xFF\xFF\xFF"sv,
                                            "\0\0\xC0\x7F"sv,
                                            "\xF0\x9F"sv,
                                            "1e999"sv,
                                            "-99999999999999999999"sv,
                                            "\\ud800"sv,
                                            "&#xD800;"sv,
                                            "{0}"sv,
                                            "<!--"sv,
                                            "/>"sv,
                                            "\""sv};
constexpr int64_t kNastyIntegers[] = {0, -1, 1, 2, 255, 65536, 100'000'000, INT32_MAX, INT32_MIN, INT64_MAX};
constexpr double kNastyReals[] = {0, -1, 1e-30, 0.5, 1e6, -1e12, 3e38, 1e308, INFINITY, NAN};

void CollectNodes(Value& node, std::vector<Value*>& nodes) {
    nodes.push_back(&node);
    if (node.IsList()) {
        for (Value& item : node.Items())
            CollectNodes(item, nodes);
    } else if (node.IsMap()) {
        for (Value::Entry& entry : node.Entries())
            CollectNodes(entry.value, nodes);
    }
}

// The pointers lead into the tree itself and go stale once a node above them is replaced or its
// items move, so Tree collects them anew for each round.
std::vector<Value*> NodesOf(Value& tree) {
    std::vector<Value*> nodes;
    CollectNodes(tree, nodes);
    return nodes;
}

bool IsPlain(const Value* node) {
    return node->Kind() == Value::EKind::Bool || node->IsNumber();
}

// Needs a list that is not empty, since Below takes the remainder by its size. The repeat goes to
// the end; in a map it is a second entry with the same key.
template <class Item>
void DropOrRepeatOne(std::vector<Item>& items, Mutator& mutator) {
    const auto at = items.begin() + static_cast<ptrdiff_t>(mutator.Below(items.size()));
    if (mutator.Below(2))
        items.erase(at);
    else
        items.push_back(Item(*at));
}

// Unset gives 1, and so does a text that atoi reads as zero or less, such as "abc" or "-3".
int FactorAskedFor() {
    const char* text = std::getenv("TOVALUND_MUTATIONS");
    return text ? std::max(1, std::atoi(text)) : 1;
}

} // namespace

// The factor is also the seed, so a factor of 5 draws from another sequence than 1 does. m_factor
// has to be declared before m_luck, which is seeded from it.
Mutator::Mutator() : m_factor(FactorAskedFor()), m_luck(static_cast<uint64_t>(m_factor)) {}

// A cut can leave nothing, and DamageBytes needs at least one byte to choose from, so the rounds
// end there.
std::string Mutator::Bytes(std::string bytes) {
    for (size_t times = 1 + Below(3); times > 0 && !bytes.empty(); --times)
        DamageBytes(bytes);
    return bytes;
}

Value Mutator::Tree(Value tree) {
    for (size_t times = 1 + Below(3); times > 0; --times) {
        const std::vector<Value*> nodes = NodesOf(tree);
        // This is a copy because the node to be damaged may be the same one, or one that holds it.
        const Value stranger = *OneOf(nodes);
        DamageNode(*OneOf(nodes), stranger);
    }
    return tree;
}

Value Mutator::Numbers(Value tree) {
    // One collection serves all rounds here: values are only exchanged for other plain ones, so no
    // list or map changes and the pointers stay good.
    std::vector<Value*> nodes = NodesOf(tree);
    std::erase_if(nodes, std::not_fn(IsPlain));
    for (size_t times = 1 + Below(6); times > 0 && !nodes.empty(); --times)
        DamageNumber(*OneOf(nodes));
    return tree;
}

std::string Mutator::Json(const std::string& text) {
    return Below(2) ? Bytes(text) : ToJson(Tree(ParseJson(text)));
}

void Mutator::DamageBytes(std::string& bytes) {
    // Heads hold the sizes, so they get more than their share.
    const size_t at = Below(Below(4) ? bytes.size() : std::min<size_t>(bytes.size(), 128));
    const std::string_view nasty = OneOf(kNastyBytes);
    const std::string piece = bytes.substr(at, 1 + Below(32));
    switch (Below(10)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, piece.size()); break;
    case 2: bytes.insert(Below(bytes.size()), piece); break;
    case 3: bytes.insert(at, nasty); break;
    // A bracket repeated this often nests a text format thousands of levels deep.
    case 4: bytes.insert(at, 20'000, bytes[at]); break;
    case 5:
    // Close to the end there are fewer bytes to replace than are put in, so the input grows.
    case 6: bytes.replace(at, nasty.size(), nasty); break;
    case 7: bytes[at] = static_cast<char>(Below(256)); break;
    default: bytes[at] ^= static_cast<char>(1 << Below(8));
    }
}

// One time in four the node is replaced whatever it is, else it is damaged after its kind. A null
// or an empty list or map that escapes the replacement stays as it was, so a round may change
// nothing.
void Mutator::DamageNode(Value& node, const Value& stranger) {
    if (Below(4) == 0)
        node = Below(2) ? stranger : OneOf(std::array{Value(), Value(""), Value(-1), Value::List(), Value::Map()});
    else if (IsPlain(&node))
        DamageNumber(node);
    else if (node.IsText())
        node = Bytes(node.AsText());
    else if (node.Kind() == Value::EKind::Blob)
        node = Value::Blob(Bytes(node.AsBlob()));
    else if (node.IsList() && node.Size() > 0)
        DropOrRepeatOne(node.Items(), *this);
    else if (node.IsMap() && node.Size() > 0)
        DropOrRepeatOne(node.Entries(), *this);
}

void Mutator::DamageNumber(Value& node) {
    if (node.Kind() == Value::EKind::Bool)
        node = !node.AsBool();
    else if (node.Kind() == Value::EKind::Float || (node.IsText() && Below(2)))
        node = OneOf(kNastyReals);
    else if (node.Kind() == Value::EKind::Int && Below(3) == 0)
        node = node.AsInt64() ^ (1 << Below(4));
    else
        node = OneOf(kNastyIntegers);
}

void ExpectSurvives(const std::string& good, int count, const std::function<std::string(const std::string&)>& mutate,
                    const std::function<bool(const std::string&)>& reads) {
    // A reader that refuses everything would otherwise pass, as each mutant would count as
    // refused.
    ASSERT_TRUE(reads(good));
    int refused = 0;
    for (int number = 0; number < count; ++number) {
        const std::string mutant = mutate(good);
        // SIGALRM ends the process unless it is handled. Each mutant gets its full time, and the
        // alarm is called off below even after an exception.
        alarm(kHangSeconds);
        try {
            refused += !reads(mutant);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "mutant " << number << " threw " << Describe(error).substr(0, 300);
        }
        alarm(0);
    }
    EXPECT_GT(refused, 0);
}

} // namespace faults
