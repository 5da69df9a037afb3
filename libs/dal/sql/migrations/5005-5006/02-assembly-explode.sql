-- Assemblies remember whether they are shown exploded.
ALTER TABLE "assembly" ADD COLUMN "assembly_explode_mode" INTEGER DEFAULT 0;
