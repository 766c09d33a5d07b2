-- The role ZELVO_USER holds the rights the library's statements need; the
-- host enables it with SET ROLE. Made when the connecting user may create
-- roles; several databases of one server share it.
DO $$
DECLARE
    s text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'zelvo_user') THEN
        BEGIN
            CREATE ROLE zelvo_user NOLOGIN;
        EXCEPTION
            WHEN duplicate_object OR unique_violation THEN NULL;
            WHEN insufficient_privilege THEN
                RAISE NOTICE 'role zelvo_user not created: no privilege to create roles';
                RETURN;
        END;
    END IF;
    IF NOT pg_has_role(session_user, 'zelvo_user', 'MEMBER') THEN
        BEGIN
            EXECUTE format('GRANT zelvo_user TO %I', session_user);
        EXCEPTION WHEN OTHERS THEN NULL;
        END;
    END IF;
    FOREACH s IN ARRAY ARRAY['zelvo', 'zelvo_fin', 'zelvo_fis', 'zelvo_mat', 'zelvo_rh',
                             'zelvo_ven', 'zelvo_coop', 'zelvo_ger'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelvo_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO zelvo_user', s);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO zelvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO zelvo_user', s);
    END LOOP;
END
$$;
