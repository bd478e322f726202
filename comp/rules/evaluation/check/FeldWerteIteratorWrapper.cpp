/*
 * Wraps the data set's iterator for the walk and adds trace lines and a guard on reading the
 * current identifier. The caller asks hasNext, reads current and getWert, then calls next. The
 * logger may be null, so each use tests it first.
 */
#include "rules/evaluation/check/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace talvekrules_42_0 {

namespace {

// In the classic locale: a host's locale that groups digits would cut the address into groups.
std::string alsAdresse(const void* zeiger) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << zeiger;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger(logger), iterator(iterator) {
    // Refused at once, since the other methods dereference the iterator without a test.
    if (iterator == nullptr) {
        throw std::invalid_argument("FeldWerteIteratorWrapper ohne Iterator");
    }
    if (logger != nullptr && logger->isTraceEnabled()) {
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse());
    }
}

std::string FeldWerteIteratorWrapper::adresse() const {
    return alsAdresse(iterator.get());
}

bool FeldWerteIteratorWrapper::hasNext() const {
    return iterator->hasNext();
}

const IIdentifier* FeldWerteIteratorWrapper::current() const {
    // Reading past the end is logged and then thrown, so the caller learns of it even without a
    // logger. getWert and next have no such guard and rely on a preceding hasNext.
    if (!iterator->hasNext()) {
        const std::string meldung =
            "Es wird versucht das aktuelle Element fuer den "
            "FeldWerteIterator @" +
            adresse() +
            " abzufragen, aber dieser "
            "iterator ist nicht gueltig.";
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(meldung);
        }
        throw std::runtime_error(meldung);
    }
    // The address of the iterator's own identifier, not a copy.
    const IIdentifier* id = &iterator->getIdentifier();
    if (logger != nullptr && logger->isTraceEnabled()) {
        logger->trace("Aktuelles Element des FeldWerteIterators @" + adresse() + " liefert <" +
                      alsAdresse(id) + ">.");
    }
    return id;
}

std::string FeldWerteIteratorWrapper::getWert() const {
    return iterator->getWert();
}

void FeldWerteIteratorWrapper::next() {
    if (logger != nullptr && logger->isTraceEnabled()) {
        logger->trace("FeldWerteIterator @" + adresse() + " wird weitergeschaltet.");
    }
    iterator->next();
}

}  // namespace talvekrules_42_0
