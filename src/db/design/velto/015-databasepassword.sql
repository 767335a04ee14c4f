-- The database password of a company, kept only as a salted hash (an
-- SQLite file has no password of its own). No row: the database asks for
-- no password.
CREATE TABLE ZASTITA_BAZE (
    PASSWORD    TEXT NOT NULL
);
