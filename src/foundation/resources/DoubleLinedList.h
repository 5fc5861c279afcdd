/*
 * Implements a doubly linked list and, on top of it, a list ordered by latest use with lookup by
 * pointer. Nodes come from a pool that ObjectManager shares out; a linked node belongs to its
 * list, and unlinking turns it back into a unique_ptr to move or recycle. CMapList maps an element
 * to its node, so finding, moving and removing need no walk. Its map and its list must change
 * together.
 */
#pragma once

#include "foundation/resources/ObjectManager.h"

namespace game {

template <class T>
struct DoubleLinkedListNode {
    DoubleLinkedListNode* prev = nullptr;
    DoubleLinkedListNode* next = nullptr;
    T* t = nullptr;

    // Clears the element as well as the links, so an idle node in the pool points at nothing.
    void Reset() { *this = {}; }
};

/// A doubly linked list of things that it does not own. All lists of one type share a pool of nodes.
template <class T>
class DoubleLinedList {
public:
    using Node = DoubleLinkedListNode<T>;

    DoubleLinedList() = default;
    // A copy would own the same nodes, and both destructors would recycle them.
    DoubleLinedList(const DoubleLinedList&) = delete;
    DoubleLinedList& operator=(const DoubleLinedList&) = delete;
    ~DoubleLinedList() {
        while (m_tail)
            RemoveNode(m_tail);
    }

    Node* Head() const { return m_head; }
    Node* Tail() const { return m_tail; }
    int Count() const { return m_Count; }

    Node* AddToHeader(T* t) { return AddToHeader(NodeOf(t)); }
    Node* AddToTail(T* t) { return AddToTail(NodeOf(t)); }
    Node* AddToHeader(std::unique_ptr<Node> node) { return Link(node.release(), nullptr, m_head); }
    Node* AddToTail(std::unique_ptr<Node> node) { return Link(node.release(), m_tail, nullptr); }

    void RemoveNode(Node* node) {
        if (node)
            m_DoubleLinkNodePool->ResetAndRecycle(Unlink(node));
    }

    // A node without a predecessor is already the head. For A, B, C, moving C unlinks it and links
    // it before A. The node keeps its address, so the pointers in CMapList's map stay valid.
    void MoveToHead(Node* node) {
        if (node && node->prev)
            AddToHeader(Unlink(node));
    }

private:
    std::unique_ptr<Node> NodeOf(T* t) {
        std::unique_ptr<Node> node = m_DoubleLinkNodePool->Spawn();
        node->t = t;
        return node;
    }

    // Where a neighbour is missing, the list's own head or tail takes the new node instead, which
    // also covers the empty list.
    Node* Link(Node* node, Node* prev, Node* next) {
        if (!node)
            return nullptr;
        node->prev = prev;
        node->next = next;
        (prev ? prev->next : m_head) = node;
        (next ? next->prev : m_tail) = node;
        ++m_Count;
        return node;
    }

    // The node must be in this list. Its own links stay as they were until Link or Reset
    // overwrites them.
    std::unique_ptr<Node> Unlink(Node* node) {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_Count;
        return std::unique_ptr<Node>(node);
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_Count = 0;
    SharedClassPool<Node> m_DoubleLinkNodePool = ObjectManager::Instance().GetOrCreatClassPool<Node>(500);
};

/// A list that holds each element once and finds it at once: the most recently inserted first.
template <class T>
class CMapList {
public:
    void InsertToHead(T* t) {
        // Trying the refresh first keeps an element that is already listed from getting a second
        // node.
        if (!Reflesh(t))
            m_FindMap[t] = m_DLink.AddToHeader(t);
    }

    /// Moves the element to the head; false when it is not in the list.
    bool Reflesh(T* t) {
        const auto found = m_FindMap.find(t);
        if (found != m_FindMap.end())
            m_DLink.MoveToHead(found->second);
        return found != m_FindMap.end();
    }

    void Remove(T* t) {
        if (const auto entry = m_FindMap.extract(t))
            m_DLink.RemoveNode(entry.mapped());
    }
    // On an empty list Back gives null, which the map does not contain, so nothing happens.
    void Pop() { Remove(Back()); }
    void Clear() {
        while (Size() > 0)
            Pop();
    }

    T* Back() const { return m_DLink.Tail() ? m_DLink.Tail()->t : nullptr; }
    int Size() const { return static_cast<int>(m_FindMap.size()); }
    bool Find(T* t) const { return m_FindMap.contains(t); }

private:
    DoubleLinedList<T> m_DLink;
    std::unordered_map<T*, DoubleLinkedListNode<T>*> m_FindMap;
};

} // namespace game
