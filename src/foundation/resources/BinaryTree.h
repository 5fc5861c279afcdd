#pragma once

#include <memory>

namespace game {

template <class T>
struct BinaryTreeNode {
    explicit BinaryTreeNode(T* data) : m_data(data) {}

    /// The first node, in pre-order, that holds the very same object.
    BinaryTreeNode* EqualsData(const T* data) {
        if (!data || !m_data)
            return nullptr;
        if (m_data == data)
            return this;
        BinaryTreeNode* found = m_leftChild ? m_leftChild->EqualsData(data) : nullptr;
        return found || !m_rightChild ? found : m_rightChild->EqualsData(data);
    }

    /// These replace the child that was there. Without data they do nothing.
    BinaryTreeNode* AddLeftChild(T* data) { return SetChild(m_leftChild, data); }
    BinaryTreeNode* AddRightChild(T* data) { return SetChild(m_rightChild, data); }

    T* m_data;
    std::unique_ptr<BinaryTreeNode> m_leftChild;
    std::unique_ptr<BinaryTreeNode> m_rightChild;

private:
    static BinaryTreeNode* SetChild(std::unique_ptr<BinaryTreeNode>& child, T* data) {
        return data ? (child = std::make_unique<BinaryTreeNode>(data)).get() : nullptr;
    }
};

/// A tree of things that it does not own.
template <class T>
struct BinaryTree {
    explicit BinaryTree(T* rootData) : m_rootNode(rootData) {}

    BinaryTreeNode<T>* GetNodeWithData(const T* nodeData) { return m_rootNode.EqualsData(nodeData); }

    BinaryTreeNode<T> m_rootNode;
};

} // namespace game
