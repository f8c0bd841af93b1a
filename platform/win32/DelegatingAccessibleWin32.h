/*
 * Answers COM's identity, lifetime and automation calls itself and hands the accessibility
 * questions to inner_. A derived class overrides just the questions it wants to answer and can
 * still ask inner_ for the system's answer; the others return the inner object's HRESULT and
 * results unchanged. The creator owns the first reference, and the last Release destroys the
 * object together with its hold on inner_.
 */
#pragma once

// An accessible object that passes every question on to the system's object
// of a window, for the backend's own objects to answer some of them
// themselves. Reference counted as COM wants; it holds one reference to the
// system's object.

#include "WindowsWin32.h"

#include <oleacc.h>

class DelegatingAccessible : public IAccessible {
 public:
  // Takes over the caller's reference without an AddRef, so the caller must not release it
  // afterwards. The pointer must not be null: the destructor and the forwarding methods use it
  // unchecked.
  explicit DelegatingAccessible(IAccessible* inner) : inner_(inner) {}
  // Virtual because Release deletes through this class, and a derived object's own destructor has
  // to run too.
  virtual ~DelegatingAccessible() { inner_->Release(); }
  DelegatingAccessible(const DelegatingAccessible&) = delete;
  DelegatingAccessible& operator=(const DelegatingAccessible&) = delete;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // Other interfaces are refused without asking inner_, whose pointer would lead callers past
    // the overrides.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    // Kept in a local because references_ no longer exists once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // Screen readers use the IAccessible methods; no type information here.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  STDMETHODIMP get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
  STDMETHODIMP get_accChildCount(LONG* count) override { return inner_->get_accChildCount(count); }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override { return inner_->get_accChild(child, object); }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override { return inner_->get_accName(child, name); }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override { return inner_->get_accValue(child, value); }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override { return inner_->get_accDescription(child, text); }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override { return inner_->get_accRole(child, role); }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override { return inner_->get_accState(child, state); }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return inner_->get_accKeyboardShortcut(child, keys);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override { return inner_->get_accSelection(children); }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(LONG flags, VARIANT child) override { return inner_->accSelect(flags, child); }
  STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override { return inner_->accHitTest(x, y, child); }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
  // Not forwarded, unlike put_accValue: a name cannot be set through this object.
  STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override { return inner_->put_accValue(child, value); }

 protected:
  IAccessible* inner_;

 private:
  // Starts at 1 for the creator, who owes a Release but no AddRef. After new it is 1, a successful
  // QueryInterface makes it 2, and the second of two Releases brings it to 0 and deletes the
  // object.
  ULONG references_ = 1;
};
