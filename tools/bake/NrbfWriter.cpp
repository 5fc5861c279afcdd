/*
 * Serialises a tree of objects into one binary NRBF string. Writer emits the header, the library
 * and the root, then works through a queue: a list or a list's item is first written as a
 * reference with a fresh id, and its record follows when its turn comes. A class's layout is
 * written out with its first object, and later objects name that object's id instead. Member
 * values carry no names of their own, so they must follow in the order of the declaration.
 */
#include "bake/NrbfWriter.h"

#include "engine/formats/Nrbf.h"

#include <fmt/core.h>

#include <deque>
#include <functional>
#include <map>

namespace bake {
namespace {

using namespace engine::nrbf;

// Ids are shared by objects, strings, arrays and the library. New ones count up from 3: a root
// with a string and then a list of two objects uses 3 for the string, 4 for the list, 5 for its
// array, and 6 and 7 for the items.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr std::string_view kTextClass =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A member's type as a class record declares it.
struct Declaration {
    std::string name;
    EType type;
    EPrimitive primitive = EPrimitive::None;
    std::string className;
};

/// Lists and objects are written breadth first, each after the record that refers to it.
class Writer {
public:
    explicit Writer(const std::string& library)
        : m_library(library + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null") {}

    std::string Write(const NrbfObject& root) {
        Put(ERecord::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
        // The library record comes before the root, whose class record refers to it by id.
        Put(ERecord::Library, kLibraryId, m_library);
        PutObject(kRootId, root);
        // A running entry may append further entries. A deque keeps references to its elements
        // valid on push_back, so the function being run stays intact, and it is popped only after
        // it returns.
        for (; !m_deferred.empty(); m_deferred.pop_front())
            m_deferred.front()();
        Put(ERecord::End);
        // The bytes are moved out, so a Writer serves for a single stream.
        return std::move(m_bytes);
    }

private:
    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }
    template <class T>
    void PutField(const T& number) {
        // Copies the value as it lies in memory. The format is little-endian, so this relies on a
        // little-endian host, and the C++ type of each argument decides how many bytes are
        // written.
        m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    // Only a std::string should carry text into Put: a literal or a string_view would pick the
    // template above and be copied as raw memory. The length goes first, seven bits at a time from
    // the lowest, with the top bit set while more follow; 300 becomes AC 02.
    void PutField(const std::string& text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            m_bytes += static_cast<char>(length | 0x80);
        m_bytes += static_cast<char>(length);
        m_bytes += text;
    }

    void PutReference(std::function<void(int32_t id)> writeLater) {
        Put(ERecord::Reference, ++m_lastId);
        // The id is captured by value, since m_lastId will have moved on by the time the entry
        // runs.
        m_deferred.push_back([id = m_lastId, write = std::move(writeLater)] { write(id); });
    }

    /// A class is declared by its first object; the others point back to that one.
    void PutClass(int32_t id, const std::string& name, const std::vector<Declaration>& members) {
        // For a known class no member list is written, so an object with other members than the
        // first would make the stream unreadable from here on.
        if (const auto [first, isNew] = m_declared.try_emplace(name, id); !isNew)
            return Put(ERecord::ClassWithId, id, first->second);
        const bool ours = !name.starts_with(kListClass);
        Put(ours ? ERecord::ClassWithMembersAndTypes : ERecord::SystemClassWithMembersAndTypes, id, name,
            static_cast<int32_t>(members.size()));
        for (const Declaration& member : members)
            Put(member.name);
        for (const Declaration& member : members)
            Put(member.type);
        // The extra type details form a third pass after all names and all types. String and
        // StringArray members have none and are skipped.
        for (const Declaration& member : members) {
            if (member.type == EType::Primitive)
                Put(member.primitive);
            else if (member.type == EType::SystemClass)
                Put(member.className);
            else if (member.type == EType::Class)
                Put(member.className, kLibraryId);
        }
        // List classes belong to the system and carry no library id.
        if (ours)
            Put(kLibraryId);
    }

    std::string ListClass(const std::vector<std::string>&) const {
        return fmt::format("{}[[{}]]", kListClass, kTextClass);
    }
    std::string ListClass(const NrbfObjectList& list) const {
        return fmt::format("{}[[{}, {}]]", kListClass, list.className, m_library);
    }

    Declaration Declare(const std::string& name, int32_t) const { return {name, EType::Primitive, EPrimitive::Int32}; }
    Declaration Declare(const std::string& name, uint32_t) const {
        return {name, EType::Primitive, EPrimitive::UInt32};
    }
    Declaration Declare(const std::string& name, const std::string&) const { return {name, EType::String}; }
    template <class List>
    Declaration Declare(const std::string& name, const List& list) const {
        return {.name = name, .type = EType::SystemClass, .className = ListClass(list)};
    }

    void PutObject(int32_t id, const NrbfObject& object) {
        std::vector<Declaration> declarations;
        for (const NrbfMember& member : object.members)
            std::visit([&](const auto& value) { declarations.push_back(Declare(member.name, value)); }, member.value);
        PutClass(id, object.className, declarations);
        for (const NrbfMember& member : object.members)
            std::visit([&](const auto& value) { PutValue(value); }, member.value);
    }

    void PutValue(std::integral auto number) { Put(number); }
    void PutValue(const std::string& text) { Put(ERecord::String, ++m_lastId, text); }
    void PutValue(const NrbfObject& object) {
        // Captures the address of the object, so the tree given to Write must stay alive and
        // unchanged until the queue is empty.
        PutReference([this, &object](int32_t id) { PutObject(id, object); });
    }
    void PutValue(const std::vector<std::string>& texts) {
        PutList(ListClass(texts), {"_items", EType::StringArray}, texts);
    }
    void PutValue(const NrbfObjectList& list) {
        PutList(ListClass(list), {.name = "_items", .type = EType::Class, .className = list.className + "[]"},
                list.items);
    }

    template <class Item>
    void PutList(const std::string& listClass, const Declaration& array, const std::vector<Item>& items) {
        // The class name and the declaration are copied because the caller's are temporaries that
        // are gone when this runs; the items belong to the root's tree and are captured by
        // reference.
        PutReference([this, listClass, array, &items](int32_t id) {
            PutClass(id, listClass, {array, Declare("_size", 0), Declare("_version", 0)});
            PutReference([this, array, &items](int32_t arrayId) { PutArray(arrayId, array, items); });
            // Completes the values of `_items`, `_size` and `_version` in their declared order;
            // the reference just above was the first. An empty list still refers to an array, of
            // length 0.
            Put(static_cast<int32_t>(items.size()), int32_t{0});
        });
    }

    template <class Item>
    void PutArray(int32_t id, const Declaration& array, const std::vector<Item>& items) {
        const auto length = static_cast<int32_t>(items.size());
        if (array.type == EType::StringArray) {
            Put(ERecord::StringArray, id, length);
        } else {
            constexpr uint8_t singleDimension = 0;
            // The declaration names the array type, while the array record wants the type of its
            // elements, so the trailing brackets come off.
            const std::string itemClass = array.className.substr(0, array.className.rfind("[]"));
            Put(ERecord::Array, id, singleDimension, int32_t{1}, length, EType::Class, itemClass, kLibraryId);
        }
        for (const Item& item : items)
            PutValue(item);
    }

    std::string m_library;
    std::string m_bytes;
    int32_t m_lastId = kLibraryId;
    std::map<std::string, int32_t> m_declared;
    std::deque<std::function<void()>> m_deferred;
};

} // namespace

std::string WriteNrbf(const NrbfObject& root, const std::string& library) {
    return Writer(library).Write(root);
}

} // namespace bake
